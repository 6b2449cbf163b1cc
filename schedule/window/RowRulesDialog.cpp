/*
 * Builds a dialog of a row's own rules: four number edits driven by kNumberRules, and two combo
 * boxes whose first entry carries no data and stands for the project's rule. A blank edit or a
 * first entry leaves the row's value unset, and the placeholder or first entry shows the project's
 * value that then applies. Accept builds new TRowRules from the fields and refuses a number that
 * cannot be read or lies outside its range. Only then does it replace rules_, which AskRowRules
 * returns after an accepted exec.
 */
#include "schedule/window/RowRulesDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>
#include <string>

#include "app/ErrorDisplay.h"
#include "app/ProgramLanguage.h"
#include "common/Format.h"
#include "common/DisplayLanguage.h"
#include "common/NumberRead.h"
#include "common/Translate.h"

namespace tarvex {

namespace {

// A number of the row's rules and the edit that shows it.
struct TNumberRule {
  const char* Label;
  const char* Name;  // the edit's object name
  TValueRange Range;
  // The member of TRowRules this edit reads and writes, so one loop serves all four rules.
  std::optional<double> TRowRules::*Own;
};

const TNumberRule kNumberRules[] = {
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Maximum speed &fraction:"), "maxSpeedFraction", kMaxSpeedFractionRange,
     &TRowRules::MaxSpeedFraction},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Minimum effic&iency (%):"), "minEfficiency", kMinEfficiencyRange,
     &TRowRules::MinEfficiency},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Maximum &LwA (dB(A)):"), "maxLwA", kMaxLwARange, &TRowRules::MaxLwA},
    {QT_TRANSLATE_NOOP("ScheduleWindow", "Minimum F&EI:"), "minFei", kMinFeiRange, &TRowRules::MinFei},
};

QString NumberText(double value) {
  // %g gives the shortest form to six significant digits, then the display format's separators:
  // 0.9 gives "0.9" in English and "0,9" in German.
  return QString::fromStdString(LocalNumberText(Format("%g", value), DisplayNumberFormat()));
}

QString ProjectsText(const QString& value) { return Tr("ScheduleWindow", "Project's: %1").arg(value); }

// The project's value of each number, as the blank edit shows it.
std::array<QString, std::size(kNumberRules)> ProjectNumbers(const TProjectSettings& project) {
  const TSelectionRules& rules = project.Rules;
  const auto limit = [](const std::optional<double>& value) {
    // A project limit that is not set is shown as "none".
    return value ? NumberText(*value) : QStringLiteral("none");
  };
  return {NumberText(rules.MaxSpeedFraction), limit(rules.MinEfficiency), limit(rules.MaxLwA),
          NumberText(project.FeiLimit)};
}

class TRowRulesDialog : public QDialog {
 public:
  TRowRulesDialog(QWidget* parent, const TRowRules& current, const TProjectSettings& project)
      : QDialog(parent), rules_(current) {
    setObjectName(QStringLiteral("RowRulesDialog"));
    setWindowTitle(Tr("ScheduleWindow", "Row rules"));
    auto* form = new QFormLayout;
    const auto projectNumbers = ProjectNumbers(project);
    for (std::size_t i = 0; i < std::size(kNumberRules); ++i) {
      const TNumberRule& rule = kNumberRules[i];
      const std::optional<double>& own = current.*rule.Own;
      // A row without its own value opens blank, so the placeholder shows the project's value.
      auto* edit = new QLineEdit(own ? NumberText(*own) : QString());
      edit->setObjectName(QString::fromUtf8(rule.Name));
      edit->setPlaceholderText(ProjectsText(projectNumbers[i]));
      form->addRow(Tr("ScheduleWindow", rule.Label), edit);
      numbers_[i] = edit;
    }
    ecodesign_ = new QComboBox;
    ecodesign_->setObjectName(QStringLiteral("ecodesignRequired"));
    // This first entry has no data, so Accept reads an invalid QVariant and leaves the row's value
    // unset.
    ecodesign_->addItem(ProjectsText(project.Rules.EcodesignRequired ? QStringLiteral("required")
                                                                     : Tr("ScheduleWindow", "not required")));
    ecodesign_->addItem(Tr("ScheduleWindow", "Required"), true);
    ecodesign_->addItem(Tr("ScheduleWindow", "Not required"), false);
    // Only a row with its own setting opens on an entry other than the project's.
    if (current.EcodesignRequired) ecodesign_->setCurrentIndex(ecodesign_->findData(*current.EcodesignRequired));
    form->addRow(Tr("ScheduleWindow", "Ecodesign &pass:"), ecodesign_);
    bestBy_ = new QComboBox;
    bestBy_->setObjectName(QStringLiteral("bestBy"));
    bestBy_->addItem(ProjectsText(QString::fromUtf8(BestByText(project.Rules.BestBy))));
    for (const TBestBy by : kBestBys) bestBy_->addItem(QString::fromUtf8(BestByText(by)), static_cast<int>(by));
    if (current.BestBy) bestBy_->setCurrentIndex(bestBy_->findData(static_cast<int>(*current.BestBy)));
    form->addRow(Tr("ScheduleWindow", "&Best by:"), bestBy_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TRowRulesDialog::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  }

  const TRowRules& Rules() const { return rules_; }

 private:
  // Reads the fields; a number that cannot be read or lies outside its range
  // is said, with its field, and the dialog stays open.
  void Accept() {
    // Starts from empty rules, so any field left blank or at the project's entry is unset and not
    // carried over from the opened rules.
    TRowRules rules;
    for (std::size_t i = 0; i < std::size(kNumberRules); ++i) {
      const TNumberRule& rule = kNumberRules[i];
      const std::string text = numbers_[i]->text().trimmed().toStdString();
      if (text.empty()) continue;
      double value = 0;
      if (ReadNumber(text, DisplayNumberFormat(), value) != TNumberRead::Ok ||
          !(value >= rule.Range.Lowest && value <= rule.Range.Highest)) {
        // The translated label without its mnemonic ampersand and without its last character, the
        // colon: "Maximum &LwA (dB(A)):" becomes "Maximum LwA (dB(A))".
        std::string label = Tx("ScheduleWindow", rule.Label);
        std::erase(label, '&');
        ShowMessageBox(this, Format(Tx("ScheduleWindow",
                                       "%s must be a number from %s to %s, or blank for the project's rule, not '%s'"),
                                    label.substr(0, label.size() - 1), NumberText(rule.Range.Lowest).toStdString(),
                                    NumberText(rule.Range.Highest).toStdString(), text));
        numbers_[i]->setFocus();
        return;
      }
      // Stores the number in its member through the table's member pointer.
      rules.*rule.Own = value;
    }
    if (const QVariant required = ecodesign_->currentData(); required.isValid()) rules.EcodesignRequired = required.toBool();
    if (const QVariant by = bestBy_->currentData(); by.isValid()) rules.BestBy = static_cast<TBestBy>(by.toInt());
    // rules_ changes only once every field has passed, so a refused OK leaves the opened rules in
    // place.
    rules_ = rules;
    accept();
  }

  TRowRules rules_;
  std::array<QLineEdit*, std::size(kNumberRules)> numbers_{};
  QComboBox* ecodesign_ = nullptr;
  QComboBox* bestBy_ = nullptr;
};

}  // namespace

std::optional<TRowRules> AskRowRules(QWidget* parent, const TRowRules& current, const TProjectSettings& project) {
  TRowRulesDialog dialog(parent, current, project);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Rules();
}

}  // namespace tarvex
