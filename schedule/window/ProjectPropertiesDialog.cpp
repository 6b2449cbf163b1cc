/*
 * Builds the project properties dialog from a copy of the current properties, and after an
 * accepted exec Properties writes the fields back into another copy of it. The text fields come
 * from a table whose accessors return a reference into the properties, so one table fills the
 * edits and reads them back in the same order. The number boxes remember the value they showed
 * when opened, so a box left alone keeps the project's unrounded value. Accept checks the load
 * profile and the currency before closing, and choosing a region replaces the units, the paper and
 * the currency.
 */
#include "schedule/window/ProjectPropertiesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/ErrorDisplay.h"
#include "app/ProgramLanguage.h"
#include "common/DisplayLanguage.h"
#include "common/Translate.h"
#include "fan/LoadProfile.h"
#include "fan/SettingRanges.h"
#include "fan/SpecificFanPower.h"
#include "schedule/core/ProjectRegion.h"
#include "schedule/window/NumberSpinBox.h"

namespace tarvex {

namespace {

// The directivities offered, in the order the combo box lists them.
constexpr TDirectivity kDirectivities[] = {TDirectivity::FreeField, TDirectivity::Hemisphere, TDirectivity::Edge,
                                           TDirectivity::Corner};

// A text field of the properties and the line edit that shows it.
struct TTextField {
  const char* Label;
  const char* Name;  // the edit's object name
  // Returns a reference into the given properties, so the same entry both fills its edit and takes
  // the edit's text back.
  std::string& (*Of)(TProjectProperties&);
};

using TProps = TProjectProperties;
// The order here is the order of the form's rows and of textEdits_, and Properties pairs the two
// by index.
const TTextField kNameFields[] = {
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Project &name:"), "name", [](TProps& p) -> std::string& { return p.Name; }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Project n&umber:"), "number",
     [](TProps& p) -> std::string& { return p.Identity.Number; }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "C&lient:"), "client",
     [](TProps& p) -> std::string& { return p.Identity.Client; }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "S&ite:"), "site", [](TProps& p) -> std::string& { return p.Identity.Site; }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "&Engineer:"), "engineer",
     [](TProps& p) -> std::string& { return p.Identity.Engineer; }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "C&hecker:"), "checker",
     [](TProps& p) -> std::string& { return p.Identity.Checker; }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "&Revision:"), "revision",
     [](TProps& p) -> std::string& { return p.Identity.Revision; }},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Revision &date:"), "revisionDate",
     [](TProps& p) -> std::string& { return p.Identity.RevisionDate; }},
};

// Every number box is a TNumberSpinBox, so it reads and writes the display language's number
// format. The range is set before the caller's setValue, and QDoubleSpinBox clamps a value to its
// range and rounds it to its decimals. For example, 3.456 in a box with 2 decimals holds 3.46.
QDoubleSpinBox* NumberBox(const char* name, double minimum, double maximum, int decimals, double step,
                          const QString& suffix) {
  auto* box = new TNumberSpinBox;
  box->setObjectName(QString::fromUtf8(name));
  box->setRange(minimum, maximum);
  box->setDecimals(decimals);
  box->setSingleStep(step);
  box->setSuffix(suffix);
  return box;
}

class TProjectPropertiesDialog : public QDialog {
 public:
  TProjectPropertiesDialog(QWidget* parent, const TProjectProperties& current) : QDialog(parent), current_(current) {
    setObjectName(QStringLiteral("ProjectPropertiesDialog"));
    setWindowTitle(Tr("ScheduleWindow", "Project properties"));

    auto* names = new QGroupBox(Tr("ScheduleWindow", "Project"));
    auto* namesForm = new QFormLayout(names);
    for (const TTextField& field : kNameFields) {
      // field.Of takes a non-const properties, so the edits are filled from the member copy
      // current_ and not from the const parameter.
      auto* edit = new QLineEdit(QString::fromStdString(field.Of(current_)));
      edit->setObjectName(QString::fromUtf8(field.Name));
      // About 36 average characters wide, so the form has room for long names.
      edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 36);
      namesForm->addRow(Tr("ScheduleWindow", field.Label), edit);
      textEdits_.push_back(edit);
    }

    auto* settings = new QGroupBox(Tr("ScheduleWindow", "Settings of every row"));
    auto* settingsForm = new QFormLayout(settings);
    supply_ = new QLineEdit(QString::fromStdString(current.Settings.Supply));
    supply_->setObjectName(QStringLiteral("supply"));
    settingsForm->addRow(Tr("ScheduleWindow", "Electric &supply:"), supply_);
    distance_ = NumberBox("soundDistance", kSoundDistanceRange.Lowest, kSoundDistanceRange.Highest, 2, 0.5,
                          Tr("ScheduleWindow", " m"));
    distance_->setValue(current.Settings.Sound.Distance);
    distance_->setToolTip(Tr("ScheduleWindow", "The distance from the fan at which the sound pressure level is given"));
    settingsForm->addRow(Tr("ScheduleWindow", "Sound pressure &at:"), distance_);
    directivity_ = new QComboBox;
    directivity_->setObjectName(QStringLiteral("directivity"));
    for (const TDirectivity directivity : kDirectivities) {
      QString text = QString::fromUtf8(DirectivityText(directivity));
      // Capitalises only the first letter, for the list.
      text[0] = text[0].toUpper();
      directivity_->addItem(text, static_cast<int>(directivity));
    }
    // Selects the entry whose data is the project's directivity.
    directivity_->setCurrentIndex(directivity_->findData(static_cast<int>(current.Settings.Sound.Directivity)));
    settingsForm->addRow(Tr("ScheduleWindow", "Dire&ctivity:"), directivity_);

    // The rules of the automatic choice; the FEI limit is one of them.
    const TSelectionRules& rules = current.Settings.Rules;
    auto* rulesBox = new QGroupBox(Tr("ScheduleWindow", "Selection rules"));
    auto* rulesForm = new QFormLayout(rulesBox);
    maxSpeedFraction_ = NumberBox("maxSpeedFraction", kMaxSpeedFractionRange.Lowest, kMaxSpeedFractionRange.Highest,
                                  2, 0.05, {});
    maxSpeedFraction_->setValue(rules.MaxSpeedFraction);
    maxSpeedFraction_->setToolTip(
        Tr("ScheduleWindow", "The highest duty speed, as a fraction of the fan's maximum speed"));
    rulesForm->addRow(Tr("ScheduleWindow", "Maximum speed &fraction:"), maxSpeedFraction_);
    // At its lowest a limit box shows "none": no limit.
    minEfficiency_ = NumberBox("minEfficiency", kMinEfficiencyRange.Lowest, kMinEfficiencyRange.Highest, 1, 1,
                               QStringLiteral(" %"));
    // At its lowest the box shows "none" in place of the number, and Limit reads that back as no
    // limit.
    minEfficiency_->setSpecialValueText(Tr("ScheduleWindow", "none"));
    // A project with no minimum opens the box at its lowest, that is at "none".
    minEfficiency_->setValue(rules.MinEfficiency.value_or(kMinEfficiencyRange.Lowest));
    rulesForm->addRow(Tr("ScheduleWindow", "Minimum effic&iency:"), minEfficiency_);
    maxLwA_ = NumberBox("maxLwA", kMaxLwARange.Lowest, kMaxLwARange.Highest, 1, 1, Tr("ScheduleWindow", " dB(A)"));
    maxLwA_->setSpecialValueText(Tr("ScheduleWindow", "none"));
    maxLwA_->setValue(rules.MaxLwA.value_or(kMaxLwARange.Lowest));
    rulesForm->addRow(Tr("ScheduleWindow", "Maximum &LwA:"), maxLwA_);
    feiLimit_ = NumberBox("feiLimit", kMinFeiRange.Lowest, kMinFeiRange.Highest, 2, 0.05, {});
    feiLimit_->setValue(current.Settings.FeiLimit);
    feiLimit_->setToolTip(Tr("ScheduleWindow", "The least fan energy index at the duty the energy code allows"));
    rulesForm->addRow(Tr("ScheduleWindow", "Minimum &FEI (FEI limit):"), feiLimit_);
    ecodesignRequired_ = new QCheckBox(Tr("ScheduleWindow", "Ecodesign &pass required"));
    ecodesignRequired_->setObjectName(QStringLiteral("ecodesignRequired"));
    ecodesignRequired_->setChecked(rules.EcodesignRequired);
    rulesForm->addRow(ecodesignRequired_);
    bestBy_ = new QComboBox;
    bestBy_->setObjectName(QStringLiteral("bestBy"));
    // Each entry carries its TBestBy as data, which findData matches and Properties casts back.
    for (const TBestBy by : kBestBys) bestBy_->addItem(QString::fromUtf8(BestByText(by)), static_cast<int>(by));
    bestBy_->setCurrentIndex(bestBy_->findData(static_cast<int>(rules.BestBy)));
    rulesForm->addRow(Tr("ScheduleWindow", "&Best by:"), bestBy_);
    // The year the fans run and what their energy costs.
    const TProjectSettings& energy = current.Settings;
    auto* energyBox = new QGroupBox(Tr("ScheduleWindow", "Energy"));
    auto* energyForm = new QFormLayout(energyBox);
    // The profile is shown as text in the display number format. Properties compares the edit with
    // this same text to tell whether the user changed it.
    profile_ = new QLineEdit(QString::fromStdString(LoadProfileText(energy.Profile, DisplayNumberFormat())));
    profile_->setObjectName(QStringLiteral("loadProfile"));
    profile_->setToolTip(Tr("ScheduleWindow",
                            "Hours a year at each percent of the design flow, as in "
                            "100:876,75:2628,50:3504,30:1752; a row may have its own"));
    energyForm->addRow(Tr("ScheduleWindow", "Load &profile:"), profile_);
    price_ = NumberBox("energyPrice", kEnergyPriceRange.Lowest, kEnergyPriceRange.Highest, 4, 0.01,
                       Tr("ScheduleWindow", " per kWh"));
    price_->setValue(energy.Price.PerKwh);
    energyForm->addRow(Tr("ScheduleWindow", "Energy pri&ce:"), price_);
    currency_ = new QLineEdit(QString::fromStdString(energy.Price.Currency));
    currency_->setObjectName(QStringLiteral("currency"));
    energyForm->addRow(Tr("ScheduleWindow", "C&urrency:"), currency_);

    // The region: its verdicts, and the units, paper and currency it sets
    // when chosen, which the user may change again.
    auto* regionBox = new QGroupBox(Tr("ScheduleWindow", "Region"));
    auto* regionForm = new QFormLayout(regionBox);
    region_ = new QComboBox;
    region_->setObjectName(QStringLiteral("region"));
    // Only these two regions are offered.
    for (const TRegion region : {TRegion::Europe, TRegion::NorthAmerica})
      region_->addItem(Tr("Regions", RegionTitle(region)), static_cast<int>(region));
    // A project from before regions has none: every verdict, until one is chosen.
    region_->setPlaceholderText(Tr("ScheduleWindow", "None (every verdict)"));
    // With no region the index is -1 and the placeholder shows. There is no entry for none, so
    // once a region is picked it cannot be cleared here.
    region_->setCurrentIndex(energy.Region ? region_->findData(static_cast<int>(*energy.Region)) : -1);
    region_->setToolTip(Tr("ScheduleWindow", "The verdicts the schedule and datasheets show; choosing one sets its units, "
                                           "paper and currency"));
    regionForm->addRow(Tr("ScheduleWindow", "Re&gion:"), region_);
    sfpLimit_ = new QComboBox;
    sfpLimit_->setObjectName(QStringLiteral("sfpLimitClass"));
    // Data -1 stands for no limit class; Properties turns it back into none.
    sfpLimit_->addItem(Tr("ScheduleWindow", "none"), -1);
    // Classes 0 to kHighestSfpClass inclusive, each with its number as data, so the findData below
    // matches value_or(-1).
    for (int cls = 0; cls <= kHighestSfpClass; ++cls) sfpLimit_->addItem(Tr("ScheduleWindow", "SFP %1").arg(cls), cls);
    sfpLimit_->setCurrentIndex(sfpLimit_->findData(energy.SfpLimitClass.value_or(-1)));
    sfpLimit_->setToolTip(Tr("ScheduleWindow", "The highest specific fan power class (EN 16798-3) the fans may reach"));
    regionForm->addRow(Tr("ScheduleWindow", "SFP li&mit class:"), sfpLimit_);
    paper_ = new QComboBox;
    paper_->setObjectName(QStringLiteral("paper"));
    for (const TPaperSize paper : {TPaperSize::A4, TPaperSize::Letter})
      paper_->addItem(QString::fromUtf8(PaperName(paper)), static_cast<int>(paper));
    paper_->setCurrentIndex(paper_->findData(static_cast<int>(energy.Paper)));
    regionForm->addRow(Tr("ScheduleWindow", "Datasheet pape&r:"), paper_);
    // activated fires only on the user's choice, not on setCurrentIndex, so opening the dialog
    // does not overwrite units, paper or currency.
    connect(region_, &QComboBox::activated, this, &TProjectPropertiesDialog::RegionChosen);

    // What the boxes show of the settings, rounded to their decimals.
    shownDistance_ = distance_->value();
    shownFeiLimit_ = feiLimit_->value();
    shownMaxSpeedFraction_ = maxSpeedFraction_->value();
    shownPrice_ = price_->value();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(names);
    layout->addWidget(settings);
    layout->addWidget(rulesBox);
    layout->addWidget(energyBox);
    layout->addWidget(regionBox);
    layout->addWidget(buttons);
    // OK goes to Accept, which checks the fields before calling accept(); Cancel rejects at once.
    connect(buttons, &QDialogButtonBox::accepted, this, &TProjectPropertiesDialog::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  }

  TProjectProperties Properties() const {
    // Starts from the opened properties, so anything the dialog does not show passes through
    // unchanged.
    TProjectProperties properties = current_;
    for (std::size_t i = 0; i < std::size(kNameFields); ++i)
      kNameFields[i].Of(properties) = textEdits_[i]->text().toStdString();
    properties.Settings.Supply = supply_->text().toStdString();
    // A box left as it was opened keeps the project's value: its rounding
    // to the box's decimals is no change the user made.
    if (distance_->value() != shownDistance_) properties.Settings.Sound.Distance = distance_->value();
    if (feiLimit_->value() != shownFeiLimit_) properties.Settings.FeiLimit = feiLimit_->value();
    // Casts the chosen entry's data back to the enum.
    properties.Settings.Sound.Directivity = static_cast<TDirectivity>(directivity_->currentData().toInt());
    TSelectionRules& rules = properties.Settings.Rules;
    if (maxSpeedFraction_->value() != shownMaxSpeedFraction_) rules.MaxSpeedFraction = maxSpeedFraction_->value();
    // Limit keeps the opened value while the box still shows it, so rounding alone changes no
    // limit.
    rules.MinEfficiency = Limit(*minEfficiency_, rules.MinEfficiency);
    rules.MaxLwA = Limit(*maxLwA_, rules.MaxLwA);
    rules.EcodesignRequired = ecodesignRequired_->isChecked();
    rules.BestBy = static_cast<TBestBy>(bestBy_->currentData().toInt());
    const TNumberFormat& numbers = DisplayNumberFormat();
    // Unchanged text keeps the stored profile instead of one read back from its text. Accept has
    // already checked that changed text can be read.
    properties.Settings.Profile =
        profile_->text() == QString::fromStdString(LoadProfileText(current_.Settings.Profile, numbers))
            ? current_.Settings.Profile
            : LoadProfileFromText(profile_->text().toStdString(), numbers);
    if (price_->value() != shownPrice_) properties.Settings.Price.PerKwh = price_->value();
    // Trimmed, as Accept checked it, so a blank currency never reaches the project.
    properties.Settings.Price.Currency = currency_->text().trimmed().toStdString();
    // With no entry selected, Region keeps its opened value, which is none for a project from
    // before regions.
    if (region_->currentIndex() >= 0) properties.Settings.Region = static_cast<TRegion>(region_->currentData().toInt());
    const int sfpLimit = sfpLimit_->currentData().toInt();
    properties.Settings.SfpLimitClass = sfpLimit < 0 ? std::nullopt : std::optional<int>(sfpLimit);
    properties.Settings.Paper = static_cast<TPaperSize>(paper_->currentData().toInt());
    // The dialog has no unit fields: these are the opened units unless RegionChosen replaced them.
    properties.FlowUnits = flowUnits_;
    properties.PressureUnits = pressureUnits_;
    return properties;
  }

 private:
  // The region's units, paper and currency in place of those shown.
  void RegionChosen() {
    // The region's defaults are read from a default-constructed TProject after ApplyRegion has set
    // it, leaving current_ as it is.
    TProject defaults;
    ApplyRegion(defaults, static_cast<TRegion>(region_->currentData().toInt()));
    // The units are kept in members for Properties. Paper and currency go into their widgets,
    // where the user may change them again before OK.
    flowUnits_ = defaults.FlowUnits;
    pressureUnits_ = defaults.PressureUnits;
    paper_->setCurrentIndex(paper_->findData(static_cast<int>(defaults.Settings.Paper)));
    currency_->setText(QString::fromStdString(defaults.Settings.Price.Currency));
  }

  // A load profile that cannot be read or a currency left blank is said, with
  // its field, and the dialog stays open.
  void Accept() {
    try {
      // Read only as a test; the result is dropped, and Properties reads the text again.
      LoadProfileFromText(profile_->text().toStdString(), DisplayNumberFormat());
    } catch (const std::invalid_argument& error) {
      // Shows the reader's own message and puts the cursor back in the profile field.
      ShowMessageBox(this, error.what());
      profile_->setFocus();
      return;
    }
    // Spaces alone, such as "  ", count as no currency.
    if (currency_->text().trimmed().isEmpty()) {
      ShowMessageBox(this, Tx("ScheduleWindow", "Give the currency the energy price is in, as in EUR."));
      currency_->setFocus();
      return;
    }
    // Reached only when both checks pass, so exec returns Accepted only for input Properties can
    // use.
    accept();
  }

  // A limit box's value: none at its lowest ("none"); the value it was opened
  // with while it shows that value rounded.
  static std::optional<double> Limit(const QDoubleSpinBox& box, std::optional<double> opened) {
    // Any value at the box's lowest means no limit, so the lowest itself can never be set as a
    // limit.
    if (box.value() == box.minimum()) return std::nullopt;
    // Compares the opened value, written as the box would write it, with the text now shown. For
    // example, with 1 decimal an opened 72.46 shows as "72,5" in German. While the box still shows
    // that, 72.46 is kept and not 72.5.
    if (opened && box.textFromValue(*opened) == box.cleanText()) return opened;
    return box.value();
  }

  // The base that Properties starts from and the source the edits are filled from.
  TProjectProperties current_;
  std::vector<QLineEdit*> textEdits_;
  QLineEdit* supply_ = nullptr;
  QDoubleSpinBox* distance_ = nullptr;
  QComboBox* directivity_ = nullptr;
  QDoubleSpinBox* feiLimit_ = nullptr;
  QDoubleSpinBox* maxSpeedFraction_ = nullptr;
  QDoubleSpinBox* minEfficiency_ = nullptr;
  QDoubleSpinBox* maxLwA_ = nullptr;
  QCheckBox* ecodesignRequired_ = nullptr;
  QComboBox* bestBy_ = nullptr;
  QLineEdit* profile_ = nullptr;
  QDoubleSpinBox* price_ = nullptr;
  QLineEdit* currency_ = nullptr;
  QComboBox* region_ = nullptr;
  QComboBox* sfpLimit_ = nullptr;
  QComboBox* paper_ = nullptr;
  // Declared after current_, so these initialisers read a copy that is already made. RegionChosen
  // may replace them.
  int flowUnits_ = current_.FlowUnits;
  int pressureUnits_ = current_.PressureUnits;
  // Filled in the constructor after each box's setValue.
  double shownPrice_ = 0;
  double shownDistance_ = 0;
  double shownFeiLimit_ = 0;
  double shownMaxSpeedFraction_ = 0;
};

}  // namespace

// Runs the dialog modally; Properties is read only when it was accepted.
std::optional<TProjectProperties> AskProjectProperties(QWidget* parent, const TProjectProperties& current) {
  TProjectPropertiesDialog dialog(parent, current);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Properties();
}

}  // namespace tarvex
