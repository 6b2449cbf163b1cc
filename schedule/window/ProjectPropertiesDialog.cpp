#include "schedule/window/ProjectPropertiesDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <string>
#include <utility>
#include <vector>

namespace tarvex {

namespace {

constexpr TDirectivity kDirectivities[] = {TDirectivity::FreeField, TDirectivity::Hemisphere, TDirectivity::Edge,
                                           TDirectivity::Corner};

// A text field of the properties and the line edit that shows it.
struct TTextField {
  const char* Label;
  const char* Name;  // the edit's object name
  std::string& (*Of)(TProjectProperties&);
};

using TProps = TProjectProperties;
const TTextField kNameFields[] = {
    {"Project &name:", "name", [](TProps& p) -> std::string& { return p.Name; }},
    {"Project n&umber:", "number", [](TProps& p) -> std::string& { return p.Identity.Number; }},
    {"C&lient:", "client", [](TProps& p) -> std::string& { return p.Identity.Client; }},
    {"S&ite:", "site", [](TProps& p) -> std::string& { return p.Identity.Site; }},
    {"&Engineer:", "engineer", [](TProps& p) -> std::string& { return p.Identity.Engineer; }},
    {"C&hecker:", "checker", [](TProps& p) -> std::string& { return p.Identity.Checker; }},
    {"&Revision:", "revision", [](TProps& p) -> std::string& { return p.Identity.Revision; }},
    {"Revision &date:", "revisionDate", [](TProps& p) -> std::string& { return p.Identity.RevisionDate; }},
};

QDoubleSpinBox* NumberBox(const char* name, double minimum, double maximum, int decimals, double step,
                          const QString& suffix) {
  auto* box = new QDoubleSpinBox;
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
    setWindowTitle(QStringLiteral("Project properties"));

    auto* names = new QGroupBox(QStringLiteral("Project"));
    auto* namesForm = new QFormLayout(names);
    for (const TTextField& field : kNameFields) {
      auto* edit = new QLineEdit(QString::fromStdString(field.Of(current_)));
      edit->setObjectName(QString::fromUtf8(field.Name));
      edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 36);
      namesForm->addRow(QString::fromUtf8(field.Label), edit);
      textEdits_.push_back(edit);
    }

    auto* settings = new QGroupBox(QStringLiteral("Settings of every row"));
    auto* settingsForm = new QFormLayout(settings);
    supply_ = new QLineEdit(QString::fromStdString(current.Settings.Supply));
    supply_->setObjectName(QStringLiteral("supply"));
    settingsForm->addRow(QStringLiteral("Electric &supply:"), supply_);
    distance_ = NumberBox("soundDistance", 0.1, 1000, 2, 0.5, QStringLiteral(" m"));
    distance_->setValue(current.Settings.Sound.Distance);
    distance_->setToolTip(QStringLiteral("The distance from the fan at which the sound pressure level is given"));
    settingsForm->addRow(QStringLiteral("Sound pressure &at:"), distance_);
    directivity_ = new QComboBox;
    directivity_->setObjectName(QStringLiteral("directivity"));
    for (const TDirectivity directivity : kDirectivities) {
      QString text = QString::fromUtf8(DirectivityText(directivity));
      text[0] = text[0].toUpper();
      directivity_->addItem(text, static_cast<int>(directivity));
    }
    directivity_->setCurrentIndex(directivity_->findData(static_cast<int>(current.Settings.Sound.Directivity)));
    settingsForm->addRow(QStringLiteral("Dire&ctivity:"), directivity_);
    feiLimit_ = NumberBox("feiLimit", 0, 10, 2, 0.05, {});
    feiLimit_->setValue(current.Settings.FeiLimit);
    feiLimit_->setToolTip(QStringLiteral("The least fan energy index at the duty the energy code allows"));
    settingsForm->addRow(QStringLiteral("&FEI limit:"), feiLimit_);
    // What the boxes show of the settings, rounded to their decimals.
    shownDistance_ = distance_->value();
    shownFeiLimit_ = feiLimit_->value();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(names);
    layout->addWidget(settings);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  }

  TProjectProperties Properties() const {
    TProjectProperties properties = current_;
    for (std::size_t i = 0; i < std::size(kNameFields); ++i)
      kNameFields[i].Of(properties) = textEdits_[i]->text().toStdString();
    properties.Settings.Supply = supply_->text().toStdString();
    // A box left as it was opened keeps the project's value: its rounding
    // to the box's decimals is no change the user made.
    if (distance_->value() != shownDistance_) properties.Settings.Sound.Distance = distance_->value();
    if (feiLimit_->value() != shownFeiLimit_) properties.Settings.FeiLimit = feiLimit_->value();
    properties.Settings.Sound.Directivity = static_cast<TDirectivity>(directivity_->currentData().toInt());
    return properties;
  }

 private:
  TProjectProperties current_;
  std::vector<QLineEdit*> textEdits_;
  QLineEdit* supply_ = nullptr;
  QDoubleSpinBox* distance_ = nullptr;
  QComboBox* directivity_ = nullptr;
  QDoubleSpinBox* feiLimit_ = nullptr;
  double shownDistance_ = 0;
  double shownFeiLimit_ = 0;
};

}  // namespace

std::optional<TProjectProperties> AskProjectProperties(QWidget* parent, const TProjectProperties& current) {
  TProjectPropertiesDialog dialog(parent, current);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Properties();
}

}  // namespace tarvex
