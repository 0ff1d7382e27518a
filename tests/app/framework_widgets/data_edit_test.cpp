/*
 * Tests TDataEdit, a line edit that evaluates the arithmetic typed into it when Enter is pressed
 * or the focus leaves, then shows the value in place of the expression. It checks the value
 * against optional bounds and an integer-only rule. Rejections are reported as messages, caught
 * here by TMessageCatcher, and leave the focus in the box. EditDialog shows a real active window
 * so that focus changes produce the leave events these tests rely on. Other tests use a bare edit
 * for clamping, hex display and the caption label it drives.
 */
#include "framework/widgets/data_edit.h"

#include "message_catcher.h"
#include "qstring_printer.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using korvex::app::TDataEdit;
using korvex::app::UnitSystem;

namespace {

// A dialog with the edit under test and a second control to move to.
struct EditDialog {
    EditDialog() {
        edit = new TDataEdit(&dialog);
        other = new TDataEdit(&dialog);
        other->move(0, 40);
        dialog.show();
        // Focus moves only within an active window, so the test waits for activation before giving
        // the edit the focus.
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        edit->setFocus();
    }

    void Type(const QString& keys) {
        // Clears first so each case starts from an empty box rather than adding to the last value.
        edit->clear();
        QTest::keyClicks(edit, keys);
    }

    QDialog dialog;
    TDataEdit* edit;
    TDataEdit* other;
};

}  // namespace

TEST(DataEdit, NewEditShowsZero) {
    TDataEdit edit;
    EXPECT_EQ(edit.text(), "0");
}

TEST(DataEdit, EnterReplacesExpressionByItsValue) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"2*(3+4)", "14"}, {"-(2+3)", "-5"}, {"2^-1", "0.5"}, {"5!", "120"}, {"sin(pi/2)", "1"}};
    EditDialog d;
    for (const auto& c : cases) {
        d.Type(c.typed);
        // Return evaluates the entry, shows its value and selects it, which the next test relies
        // on.
        QTest::keyClick(d.edit, Qt::Key_Return);
        EXPECT_EQ(d.edit->text(), c.shown) << c.typed;
        EXPECT_TRUE(d.edit->IsValid()) << c.typed;
        EXPECT_EQ(d.edit->selectedText(), c.shown) << "Enter selects the value";
    }
}

TEST(DataEdit, OperatorTypedOverTheWholeValueExtendsIt) {
    EditDialog d;
    d.Type("12");
    QTest::keyClick(d.edit, Qt::Key_Return);
    // With 12 selected after Enter, the typed operator extends the value instead of replacing the
    // selection, giving 12*2 and then 24.
    QTest::keyClicks(d.edit, "*2");
    QTest::keyClick(d.edit, Qt::Key_Return);
    EXPECT_EQ(d.edit->text(), "24");
}

TEST(DataEdit, LeavingTheBoxEvaluatesTheEntry) {
    EditDialog d;
    d.Type("1e3+1");
    d.other->setFocus();
    EXPECT_EQ(d.edit->text(), "1001");
    EXPECT_EQ(d.edit->Number(), 1001);
}

TEST(DataEdit, OutOfRangeEntryIsRejectedAndKeepsTheFocus) {
    const struct {
        const char* typed;
        const char* message;
        const char* shown;
    } cases[] = {
        {"0", "Entry must be greater than or equal to 1", "1"},
        {"301", "Entry must be less than or equal to 300", "300"},
        {"2.5", "Entry must be an integer.", "2.5"},
        {"2+", "Entry must be a valid integer.", "2+"},
    };
    for (const auto& c : cases) {
        EditDialog d;
        d.edit->SetMinVal(1);
        d.edit->SetMaxVal(300);
        d.edit->SetIntegerOnly(true);
        d.Type(c.typed);
        // Created after typing, so only the message raised by Validate is collected.
        TMessageCatcher catcher;
        EXPECT_FALSE(d.edit->Validate()) << c.typed;
        EXPECT_EQ(catcher.Messages(), QStringList{c.message});
        // A value past a bound is replaced by that bound, 0 by 1 and 301 by 300, while
        // non-integral or unparsable text stays as typed; in each case the focus stays and IsValid
        // is false.
        EXPECT_EQ(d.edit->text(), c.shown);
        EXPECT_EQ(d.dialog.focusWidget(), d.edit);
        EXPECT_FALSE(d.edit->IsValid());
    }
}

TEST(DataEdit, LeavingWithAnInvalidEntryPutsTheFocusBack) {
    EditDialog d;
    d.Type("(2+3");
    TMessageCatcher catcher;
    d.other->setFocus();
    ASSERT_EQ(catcher.Messages().size(), 1);
    // An unbalanced expression reports the evaluator's message after a newline, and the focus is
    // taken back from the other control.
    EXPECT_EQ(catcher.Messages()[0], "Entry could not be evaluated:\ninvalid character(s) in expression");
    EXPECT_EQ(d.dialog.focusWidget(), d.edit);
}

TEST(DataEdit, NumberIsClampedIntoTheBounds) {
    TDataEdit edit;
    edit.SetMinVal(-5);
    edit.SetMaxVal(5);
    // SetNumber clamps into the bounds, so 12 shows as 5; in hex mode 255 shows with a $ prefix
    // and four digits.
    edit.SetNumber(12);
    EXPECT_EQ(edit.text(), "5");
    edit.SetHex(true);
    edit.SetMaxVal(300);
    edit.SetNumber(255);
    EXPECT_EQ(edit.text(), "$00FF");
}

TEST(DataEdit, LabelShowsCaptionAndUnitsAndFollowsEnabled) {
    TDataEdit edit;
    QLabel label;
    // The label follows the caption, adds the units label once a unit string and system are set,
    // takes the edit as buddy and is disabled with it.
    edit.SetEditLabel(&label);
    edit.SetCaption("Wall length");
    EXPECT_EQ(label.text(), "Wall length");
    edit.SetUnitsString("L");
    edit.SetUnits(UnitSystem::SI);
    EXPECT_TRUE(label.text().startsWith("Wall length (")) << label.text().toStdString();
    EXPECT_EQ(label.buddy(), &edit);
    edit.setEnabled(false);
    EXPECT_FALSE(label.isEnabled());
}
