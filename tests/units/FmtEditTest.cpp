/*
 * Qt tests of TFmtEdit and TFmtEditLabel. TFmtEdit is a line edit that filters keys by its format,
 * rewrites text on Enter or when the focus leaves, and converts between base and display units.
 * TFmtEditLabel is a label linked to one or more edits that opens a TUnitsForm popup to pick the
 * display unit. DutyFields builds a window of configured edits, labels and a plain QLineEdit to
 * take the focus; tests that send keys or move the focus show and activate it first. QuietEdit
 * counts refusals in place of the beep. ClickWithPopup polls with a timer so it can act on the
 * modal popup while the label's Click is still running.
 */
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <memory>

#include "units/FmtEdit.h"
#include "units/FmtEditLabel.h"
#include "units/UnitsForm.h"

using namespace tarvex;

namespace {

// Counts the beeps instead of sounding them.
class QuietEdit : public TFmtEdit {
 public:
  using TFmtEdit::TFmtEdit;
  // Counting lets tests check exactly how many keys or commits were refused.
  void SignalInvalidText() override { ++beeps; }
  int beeps = 0;
};

// The three duty fields of the main window with their units labels, and a
// plain field to move the focus to.
struct DutyFields {
  // Declared first so it is built before the members below use it as their parent; as parent it
  // owns and deletes those widgets.
  QWidget window;
  QuietEdit* vol = new QuietEdit(&window);
  QuietEdit* pstatic = new QuietEdit(&window);
  QuietEdit* speed = new QuietEdit(&window);
  TFmtEditLabel* volLabel = new TFmtEditLabel(&window);
  TFmtEditLabel* pstaticLabel = new TFmtEditLabel(&window);
  QLineEdit* other = new QLineEdit(&window);

  DutyFields() {
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{vol, volLabel, pstatic, pstaticLabel, speed, other})
      layout->addWidget(w);
    // vol keeps the default display unit (index 0, as a later test reads back); pstatic stores and
    // shows in unit 1, so 250 is shown as 250; speed has no label.
    vol->SetFormatStr("%0.3f");
    vol->SetUnitsType(utAirFlowPrim);
    vol->SetUnitsLabel(volLabel);
    pstatic->SetFormatStr("%0.0f");
    pstatic->SetUnitsType(utAirPressDrop);
    pstatic->SetUnitsBase(1);
    pstatic->SetUnitsValue(1);
    pstatic->SetUnitsLabel(pstaticLabel);
    speed->SetFormatStr("%0.0f");
    speed->SetUnitsType(utAngularSpeed);
  }

  // Key clicks and focus changes need an active window, so this waits for activation and reports
  // whether it came.
  bool Show() {
    window.show();
    return QTest::qWaitForWindowActive(&window);
  }
};

// Puts the focus in the edit, replaces its text by typing and presses Enter.
void TypeAndEnter(QLineEdit* edit, const QString& typed) {
  // Tab focus and select-all make the typed keys replace the whole text, as a user tabbing in
  // would.
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QTest::keyClicks(edit, typed);
  QTest::keyClick(edit, Qt::Key_Return);
}

// Clicks the label and, once the units popup is shown, acts on it. Returns
// whether the popup was seen and closed by the action.
bool ClickWithPopup(TFmtEditLabel* label, const std::function<void(TUnitsForm*)>& action) {
  bool closedByAction = false;
  // The timer must already run when Click starts, because the popup is modal; each 1 ms tick
  // checks whether the active modal widget is a visible TUnitsForm.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* form = qobject_cast<TUnitsForm*>(QApplication::activeModalWidget());
    if (!form || !form->isVisible()) return;
    // Stopping first ensures the action runs only once, even if it spins the event loop.
    poll.stop();
    action(form);
    closedByAction = !form->isVisible();
    if (!closedByAction) form->reject();  // never leave the test hanging
  });
  poll.start(1);
  label->Click();
  return closedByAction;
}

}  // namespace

class FmtEditTest : public QObject {
  Q_OBJECT

 private slots:
  // A new edit uses format %0.1f, fixed display, five significant digits and no units, and shows
  // zero.
  void newEditShowsZeroWithDefaults() {
    TFmtEdit edit;
    QCOMPARE(edit.text(), QStringLiteral("0.0"));
    QCOMPARE(edit.FormatStr(), std::string("%0.1f"));
    QCOMPARE(edit.FormatType(), ft_Fixed);
    QCOMPARE(edit.SigDigs(), 5);
    QCOMPARE(edit.UnitsType(), utNone);
    QCOMPARE(std::get<double>(edit.GetValue()), 0.0);
  }

  void enterRewritesTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole") << "2" << "2.000";
    QTest::newRow("two points") << "1.2.3" << "1.230";
    QTest::newRow("lone minus") << "-" << "0.000";
    QTest::newRow("inner minus") << "5-3" << "53.000";
    QTest::newRow("letters refused") << "x" << "0.000";  // the refused key still removed the selection
  }
  // Enter rewrites the text but leaves the modified flag set.
  void enterRewritesTypedText() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    DutyFields fields;
    QVERIFY(fields.Show());
    TypeAndEnter(fields.vol, typed);
    QCOMPARE(fields.vol->text(), shown);
    QVERIFY(fields.vol->isModified());
  }

  void refusedKeysBeepAndChangeNothing() {
    DutyFields fields;
    QVERIFY(fields.Show());
    fields.vol->setFocus();
    // With the cursor inside "0.000", each of a, slash, space and E is refused under an f format,
    // giving four beeps and no change.
    fields.vol->setCursorPosition(1);
    QTest::keyClicks(fields.vol, "a/ E");
    QCOMPARE(fields.vol->text(), QStringLiteral("0.000"));
    QCOMPARE(fields.vol->beeps, 4);
  }

  // In a read-only edit keys are ignored outright: they are neither refused with a beep nor
  // applied.
  void readOnlyFieldTakesNoTypingAndDoesNotBeep() {
    DutyFields fields;
    QVERIFY(fields.Show());
    fields.vol->setReadOnly(true);
    fields.vol->setFocus();
    QTest::keyClicks(fields.vol, "5x");
    QTest::keyClick(fields.vol, Qt::Key_Backspace);
    QCOMPARE(fields.vol->text(), QStringLiteral("0.000"));
    QCOMPARE(fields.vol->beeps, 0);
    QVERIFY(!fields.vol->isModified());
  }

  void shortcutDoesNotDeleteTheSelectionOrBeep() {
    DutyFields fields;
    QVERIFY(fields.Show());
    fields.vol->setFocus();
    fields.vol->setSelection(0, 3);
    // Ctrl+A reaches the line edit as select-all instead of counting as a typed character, so the
    // selection grows to the whole text and nothing beeps.
    QTest::keyClick(fields.vol, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(fields.vol->text(), QStringLiteral("0.000"));
    QCOMPARE(fields.vol->selectedText(), QStringLiteral("0.000"));
    QCOMPARE(fields.vol->beeps, 0);
  }

  // Paste bypasses the key filter. GetValue then returns the raw string, and Enter leaves it
  // because validation passes without a rewritten text.
  void pasteIsNotFilteredAndGetValueGivesTheText() {
    DutyFields fields;
    QVERIFY(fields.Show());
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    fields.vol->setFocus();
    fields.vol->selectAll();
    QTest::keyClick(fields.vol, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fields.vol->text(), QStringLiteral("abc"));
    QCOMPARE(std::get<std::string>(fields.vol->GetValue()), std::string("abc"));
    QTest::keyClick(fields.vol, Qt::Key_Return);  // left as typed, no beep
    QCOMPARE(fields.vol->text(), QStringLiteral("abc"));
    QCOMPARE(fields.vol->beeps, 0);
  }

  // Limits are set before showing. Enter with 10.1 clamps to 10.000 and beeps. Leaving with 0.5
  // clamps to 1.000, beeps again and holds the focus in the edit. OnExit still fires once for the
  // attempt to leave.
  void outOfRangeBecomesTheLimitBeepsAndKeepsTheFocus() {
    DutyFields fields;
    fields.vol->SetRangeLo(1);
    fields.vol->SetRangeHi(10);
    QVERIFY(fields.Show());
    QSignalSpy exits(fields.vol, &QvCustomEdit::OnExit);
    TypeAndEnter(fields.vol, "10.1");
    QCOMPARE(fields.vol->text(), QStringLiteral("10.000"));
    QCOMPARE(fields.vol->beeps, 1);
    fields.vol->selectAll();
    QTest::keyClicks(fields.vol, "0.5");
    fields.other->setFocus(Qt::TabFocusReason);
    QCOMPARE(fields.vol->text(), QStringLiteral("1.000"));
    QCOMPARE(fields.vol->beeps, 2);
    QVERIFY(fields.vol->hasFocus());
    QCOMPARE(exits.count(), 1);
  }

  // The edit commits and reformats before it raises OnExit, so the handler already sees "3.000".
  void leavingCommitsBeforeTheExitEvent() {
    DutyFields fields;
    QVERIFY(fields.Show());
    QString seen;
    QObject::connect(fields.vol, &QvCustomEdit::OnExit, [&] { seen = fields.vol->text(); });
    fields.vol->setFocus(Qt::TabFocusReason);
    fields.vol->selectAll();
    QTest::keyClicks(fields.vol, "3");
    fields.other->setFocus(Qt::TabFocusReason);
    QCOMPARE(seen, QStringLiteral("3.000"));
    QVERIFY(fields.other->hasFocus());
  }

  // setSelection(2, 2) selects "34". Typing 9 replaces it, giving "1295". Backspace does not
  // delete the selection but the character before it: "12345" becomes "1345" with the cursor at 1.
  void typedCharacterReplacesASelectionAndBackspaceDeletesBeforeIt() {
    DutyFields fields;
    QVERIFY(fields.Show());
    fields.speed->setFocus();
    fields.speed->setText(QStringLiteral("12345"));
    fields.speed->setSelection(2, 2);
    QTest::keyClick(fields.speed, Qt::Key_9);
    QCOMPARE(fields.speed->text(), QStringLiteral("1295"));
    fields.speed->setText(QStringLiteral("12345"));
    fields.speed->setSelection(2, 2);
    QTest::keyClick(fields.speed, Qt::Key_Backspace);
    QCOMPARE(fields.speed->text(), QStringLiteral("1345"));
    QCOMPARE(fields.speed->cursorPosition(), 1);
    QVERIFY(fields.speed->isModified());
  }

  // Escape goes back to the text held when the focus entered (1450), not the 900 committed by
  // Enter, and clears the modified flag.
  void escapeRestoresTheTextOfEntryEvenAfterEnter() {
    DutyFields fields;
    QVERIFY(fields.Show());
    fields.speed->SetValue(1450.0);
    TypeAndEnter(fields.speed, "900");
    QCOMPARE(fields.speed->text(), QStringLiteral("900"));
    QTest::keyClick(fields.speed, Qt::Key_Escape);
    QCOMPARE(fields.speed->text(), QStringLiteral("1450"));
    QVERIFY(!fields.speed->isModified());
  }

  // The first Escape undoes the typed 7 and is consumed by the edit. The second, with nothing
  // modified, reaches the dialog, which closes.
  void escapeIsTheEditsWhileModifiedAndTheDialogsOtherwise() {
    QDialog dialog;
    auto* edit = new QuietEdit(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, "7");
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(edit->text(), QStringLiteral("0.0"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
  }

  // Switching pstatic to unit 0 keeps the 250 Pa quantity, shown as 0.250 kPa; the label follows
  // and GetValue still gives the base value. vol in unit 1 shows 1 m³/s as 60.00, taking two
  // decimals from that unit's format. Index 99 is clamped to the last unit, 4.
  void switchingUnitsShowsTheSameQuantity() {
    DutyFields fields;
    fields.pstatic->SetValue(250.0);
    QCOMPARE(fields.pstatic->text(), QStringLiteral("250"));
    fields.pstatic->SetUnitsValue(0);
    QCOMPARE(fields.pstatic->text(), QStringLiteral("0.250"));
    QCOMPARE(fields.pstaticLabel->text(), QStringLiteral("kPa"));
    QCOMPARE(std::get<double>(fields.pstatic->GetValue()), 250.0);
    fields.vol->SetValue(1.0);
    fields.vol->SetUnitsValue(1);
    QCOMPARE(fields.vol->text(), QStringLiteral("60.00"));
    QCOMPARE(fields.vol->FixedDecimals(), 2);
    fields.vol->SetUnitsValue(99);
    QCOMPARE(fields.vol->UnitsValue(), 4);
    QCOMPARE(fields.volLabel->text(), QStringLiteral("cfm"));
  }

  // With unreadable text only the unit index changes; text, format string and label all stay as
  // they were.
  void switchingUnitsWithUnreadableTextKeepsTheText() {
    DutyFields fields;
    fields.vol->setText(QStringLiteral("abc"));
    fields.vol->SetUnitsValue(1);
    QCOMPARE(fields.vol->UnitsValue(), 1);
    QCOMPARE(fields.vol->text(), QStringLiteral("abc"));
    QCOMPARE(fields.vol->FormatStr(), std::string("%0.3f"));
    QCOMPARE(fields.volLabel->text(), QString::fromUtf8("m³/s"));
  }

  // SetValue with a string that is no number empties the field; a numeric string is formatted like
  // a number.
  void setValueOfATextThatIsNoNumberEmptiesTheField() {
    DutyFields fields;
    fields.vol->SetValue(std::string("abc"));
    QCOMPARE(fields.vol->text(), QString());
    fields.vol->SetValue(std::string("0.5"));
    QCOMPARE(fields.vol->text(), QStringLiteral("0.500"));
  }

  // "%S" set while the text is still the constructor's "0.0" empties it, whereas "%s" set after
  // setText keeps "0.0".
  void stringFormatSetOnTheNewTextEmptiesIt() {
    TFmtEdit edit;
    edit.SetFormatStr("%S");
    QCOMPARE(edit.text(), QString());
    edit.setText(QStringLiteral("0.0"));
    edit.SetFormatStr("%s");
    QCOMPARE(edit.text(), QStringLiteral("0.0"));
  }

  // Through the edit, ft_AutoOverride shows 12.345 with significant digits but 123.4 with the
  // format's zero decimals.
  void autoOverrideUsesSignificantDigitsForSmallValues() {
    TFmtEdit edit;
    edit.SetFormatStr("%0.0f");
    edit.SetFormatType(ft_AutoOverride);
    edit.SetValue(12.345);
    QCOMPARE(edit.text(), QStringLiteral("12.345"));
    edit.SetValue(123.4);
    QCOMPARE(edit.text(), QStringLiteral("123"));
  }

  // The popup lists pstatic's kind with its current unit Pa at row 1. Up then Return picks kPa,
  // converting the shown text. OnUnitsEdited and the label's OnClick each fire once.
  void labelPopupListsTheKindWithTheDisplayUnitSelected() {
    DutyFields fields;
    fields.pstatic->SetValue(250.0);
    QSignalSpy edited(fields.pstatic, &QvCustomEdit::OnUnitsEdited);
    QSignalSpy clicked(fields.pstaticLabel, &TFmtEditLabel::OnClick);
    QStringList items;
    int selected = -2;
    QSize size;
    QVERIFY(ClickWithPopup(fields.pstaticLabel, [&](TUnitsForm* form) {
      for (int i = 0; i < form->ListBox1->count(); ++i) items << form->ListBox1->item(i)->text();
      selected = form->ListBox1->currentRow();
      size = form->size();
      QTest::keyClick(form->ListBox1, Qt::Key_Up);
      QTest::keyClick(form->ListBox1, Qt::Key_Return);
    }));
    QCOMPARE(items, (QStringList{"kPa", "Pa", "Psi", "Bar", "Atm", "InchWg", "InchHg", "mHead"}));
    QCOMPARE(selected, 1);
    QCOMPARE(size.height(), 110);  // (8 + 0.5) × 13 = 110.5, halves to even
    QVERIFY(size.width() >= 60);
    QCOMPARE(fields.pstatic->text(), QStringLiteral("0.250"));
    QCOMPARE(fields.pstaticLabel->text(), QStringLiteral("kPa"));
    QCOMPARE(edited.count(), 1);
    QCOMPARE(clicked.count(), 1);
  }

  // Escape on an unmoved selection keeps unit 0. After Down, Escape applies the new row, unit 1.
  // The height of 72 follows the same rule as the eight-unit list: (5 + 0.5) × 13 = 71.5, rounded
  // to 72.
  void escapeKeepsAnUnmovedSelectionButAppliesAMovedOne() {
    DutyFields fields;
    QSignalSpy edited(fields.vol, &QvCustomEdit::OnUnitsEdited);
    QVERIFY(ClickWithPopup(fields.volLabel, [](TUnitsForm* form) {
      QCOMPARE(form->height(), 72);
      QTest::keyClick(form->ListBox1, Qt::Key_Escape);
    }));
    QCOMPARE(fields.vol->UnitsValue(), 0);
    QCOMPARE(edited.count(), 1);  // raised for the same unit too
    QVERIFY(ClickWithPopup(fields.volLabel, [](TUnitsForm* form) {
      QTest::keyClick(form->ListBox1, Qt::Key_Down);
      QTest::keyClick(form->ListBox1, Qt::Key_Escape);
    }));
    QCOMPARE(fields.vol->UnitsValue(), 1);
  }

  // A left press on the cfm row selects it and closes the popup. A right press on row 0 closes the
  // popup without changing the unit.
  void anyMousePressClosesThePopupALeftOneSelectsFirst() {
    DutyFields fields;
    QVERIFY(ClickWithPopup(fields.volLabel, [](TUnitsForm* form) {
      const QRect cfm = form->ListBox1->visualItemRect(form->ListBox1->item(4));
      QTest::mousePress(form->ListBox1->viewport(), Qt::LeftButton, {}, cfm.center());
    }));
    QCOMPARE(fields.vol->UnitsValue(), 4);
    QCOMPARE(fields.volLabel->text(), QStringLiteral("cfm"));
    QVERIFY(ClickWithPopup(fields.volLabel, [](TUnitsForm* form) {
      const QRect first = form->ListBox1->visualItemRect(form->ListBox1->item(0));
      QTest::mousePress(form->ListBox1->viewport(), Qt::RightButton, {}, first.center());
    }));
    QCOMPARE(fields.vol->UnitsValue(), 4);
  }

  // A second edit linked to the same label joins its list in link order, and one choice (End
  // selects the last unit, 4) is applied to both.
  void aLabelSharedByEditsSetsThemAll() {
    DutyFields fields;
    auto* sec = new QuietEdit(&fields.window);
    sec->SetUnitsType(utAirFlowSec);
    sec->SetUnitsLabel(fields.volLabel);
    QCOMPARE(fields.volLabel->LinkedEdits(), (QList<QvCustomEdit*>{fields.vol, sec}));
    QVERIFY(ClickWithPopup(fields.volLabel, [](TUnitsForm* form) {
      QTest::keyClick(form->ListBox1, Qt::Key_End);
      QTest::keyClick(form->ListBox1, Qt::Key_Return);
    }));
    QCOMPARE(fields.vol->UnitsValue(), 4);
    QCOMPARE(sec->UnitsValue(), 4);
  }

  // With no linked edits the click raises OnClick but opens no popup, so ClickWithPopup returns
  // false.
  void aLabelWithoutEditsOnlyRaisesItsClick() {
    TFmtEditLabel label;
    QSignalSpy clicked(&label, &TFmtEditLabel::OnClick);
    QVERIFY(!ClickWithPopup(&label, [](TUnitsForm*) {}));
    QCOMPARE(clicked.count(), 1);
  }

  // A utNone edit gets an empty list at the form's default 60 × 147 size. Return leaves its unit
  // at -1 and the label empty.
  void aNoneEditGetsAnEmptyListAndNoUnit() {
    TFmtEditLabel label;
    TFmtEdit edit;
    edit.SetUnitsLabel(&label);
    QSize size;
    QVERIFY(ClickWithPopup(&label, [&](TUnitsForm* form) {
      QCOMPARE(form->ListBox1->count(), 0);
      size = form->size();
      QTest::keyClick(form->ListBox1, Qt::Key_Return);
    }));
    QCOMPARE(size, QSize(60, 147));
    QCOMPARE(edit.UnitsValue(), -1);
    QCOMPARE(label.text(), QString());
  }

  // Destroying an edit removes it from the label's list, and destroying the label clears the
  // edit's link. A plain QLabel is also unlinked when it is deleted.
  void destroyingLinksOnEitherSideLeavesNoDanglingReference() {
    auto label = std::make_unique<TFmtEditLabel>();
    TFmtEdit kept;
    auto gone = std::make_unique<TFmtEdit>();
    kept.SetUnitsLabel(label.get());
    gone->SetUnitsLabel(label.get());
    gone.reset();
    QCOMPARE(label->LinkedEdits(), (QList<QvCustomEdit*>{&kept}));
    label.reset();
    QCOMPARE(kept.UnitsLabel(), nullptr);
    QLabel* plain = new QLabel;
    kept.SetUnitsLabel(plain);
    delete plain;
    QCOMPARE(kept.UnitsLabel(), nullptr);
  }

  // Linking to a second label unlinks the edit from the first.
  void movingAnEditToAnotherLabelUnlinksIt() {
    TFmtEditLabel first, second;
    TFmtEdit edit;
    edit.SetUnitsLabel(&first);
    edit.SetUnitsLabel(&second);
    QVERIFY(first.LinkedEdits().isEmpty());
    QCOMPARE(second.LinkedEdits().size(), 1);
  }

  // Each pasted text goes through Enter, GetValue and two unit switches. The last text, being no
  // number, is still there afterwards.
  void hostilePasteDoesNotCrash() {
    DutyFields fields;
    QVERIFY(fields.Show());
    const QString texts[] = {QString(10000, QLatin1Char('9')), QStringLiteral("1E400"), QStringLiteral("1E-"),
                             QStringLiteral("\x01\x02\x1b"), QStringLiteral("1//2"), QString::fromUtf8("\xff\xfe")};
    for (const QString& text : texts) {
      QApplication::clipboard()->setText(text);
      fields.vol->setFocus();
      fields.vol->selectAll();
      QTest::keyClick(fields.vol, Qt::Key_V, Qt::ControlModifier);
      QTest::keyClick(fields.vol, Qt::Key_Return);
      fields.vol->GetValue();
      fields.vol->SetUnitsValue(2);
      fields.vol->SetUnitsValue(0);
    }
    QCOMPARE(fields.vol->text(), QString::fromUtf8("\xff\xfe"));
  }
};

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(FmtEditTest)
#include "FmtEditTest.moc"
