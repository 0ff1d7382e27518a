// The data windows: values shown in the project's units and written back,
// and entries outside their range refused.
#include "framework/pictures/sketch_widget.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "shell/data_forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace korvex::app {
namespace {

// tables is declared before project so that it already exists when project is constructed from it;
// rejections collects the text of every rejected signal, in order.
struct TFormFixture {
    TProjectTables tables;
    TProgramData project{tables};
    QStringList rejections;

    // The connection captures this, so the fixture must outlive the form; every test declares the
    // fixture before its form.
    void Watch(TDataForm& form) {
        QObject::connect(&form, &TDataForm::rejected, [this](const QString& text) { rejections << text; });
    }
};

// The tests pick fields by their position in this list, so they depend on the order in which each
// form creates its fields.
QList<TNumberField*> Fields(QWidget& form) { return form.findChildren<TNumberField*>(); }

// 301 is refused with one rejection, and the project keeps 40; after that, the expression 2*25 is
// evaluated to 50 and written.
TEST(DataFormsTest, IncrementsAbove300AreRefusedAndNothingIsWritten) {
    TFormFixture f;
    f.project.Increments = 40;
    TWallPropertiesForm form(f.project, {});
    f.Watch(form);
    form.ShowValues();
    Fields(form).at(0)->setText(QStringLiteral("301"));

    EXPECT_FALSE(form.Commit());
    EXPECT_EQ(f.project.Increments, 40);
    EXPECT_EQ(f.rejections.size(), 1);

    Fields(form).at(0)->setText(QStringLiteral("2*25"));
    EXPECT_TRUE(form.Commit());
    EXPECT_EQ(f.project.Increments, 50);
}

// With English units, 20 ft is stored as 240 in (20 × 12) and 144 lb/ft^2 as 1 lb/in^2 (144 /
// 144).
TEST(DataFormsTest, EnglishDepthsAreShownInFeetAndLoadsPerSquareFoot) {
    TFormFixture f;
    f.project.Units = UnitSystem::English;
    TWallConfigurationForm form(f.project);
    form.ShowValues();
    const QList<TNumberField*> fields = Fields(form);
    fields.at(0)->setText(QStringLiteral("20"));   // free height, ft
    fields.at(5)->setText(QStringLiteral("144"));  // uniform load, lb/ft^2
    ASSERT_TRUE(form.Commit());
    EXPECT_EQ(f.project.FreeHeight, 240);
    EXPECT_EQ(f.project.UniformLoad, 1);

    TWallPropertiesForm properties(f.project, {});
    properties.ShowValues();
    // The wall-properties form shows the same free height, 240 in, as 20 ft, which shows that
    // forms share the project's stored value.
    EXPECT_EQ(Fields(properties).at(2)->text(), QStringLiteral("20"));
}

TEST(DataFormsTest, EveryWallConfigurationCaptionCarriesItsEnglishUnit) {
    TFormFixture f;
    f.project.Units = UnitSystem::English;
    TWallConfigurationForm form(f.project);
    form.ShowValues();
    QStringList captions;
    for (const QLabel* label : form.findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("&Free Height of Wall, H (ft)")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Uniform Distributed Load at the top of backfill side  (lbs/ft^2)")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Slope of the backfill, Beta (deg.)")));
}

// A disabled field greys its label with it.
TEST(DataFormsTest, UserEarthPressureDisablesTheGeneratedPressureFields) {
    TFormFixture f;
    f.project.EarthPressure = korvex::shared::EarthPressureMode::UserSpecified;
    TWallConfigurationForm form(f.project);
    form.ShowValues();
    const QList<TNumberField*> fields = Fields(form);
    // In user-specified mode field 4 and its label stay enabled.
    EXPECT_TRUE(fields.at(4)->isEnabled());
    EXPECT_TRUE(fields.at(4)->EditLabel()->isEnabled());
    for (int i = 5; i < 8; ++i) {
        EXPECT_FALSE(fields.at(i)->isEnabled());
        EXPECT_FALSE(fields.at(i)->EditLabel()->isEnabled()) << i;
    }
    // The form does not watch the project: it only re-reads the mode when
    // UpdateEarthPressureFields is called.
    f.project.EarthPressure = korvex::shared::EarthPressureMode::Triangular;
    form.UpdateEarthPressureFields();
    EXPECT_TRUE(fields.at(5)->EditLabel()->isEnabled());
}

TEST(DataFormsTest, ClearingTheLoadsBoxSwitchesTheOptionOffOnCommit) {
    TFormFixture f;
    f.project.UseLoads = true;
    TOptionTableForm form(f.project, {}, &TProgramData::UseLoads, QStringLiteral("Apply &Concentrated Loads"),
                          QStringLiteral("&Edit Concentrated Loads"), f.tables.Loads());
    bool cleared = false;
    QObject::connect(&form, &TOptionTableForm::optionCleared, [&](TGridTable&) { cleared = true; });
    form.ShowValues();
    // Clearing the box emits optionCleared at once but leaves UseLoads set; only Commit writes
    // false and marks the project modified.
    form.findChild<QCheckBox*>()->click();
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(f.project.UseLoads);
    ASSERT_TRUE(form.Commit());
    EXPECT_FALSE(f.project.UseLoads);
    EXPECT_TRUE(f.project.IsModified());
}

QStringList PictureNames(QWidget& form) {
    QStringList names;
    for (const TSketchWidget* picture : form.findChildren<TSketchWidget*>()) names << picture->objectName();
    return names;
}

TEST(DataFormsTest, EachDataWindowShowsItsExplanatoryPictures) {
    TFormFixture f;
    TProjectTables& t = f.tables;
    // The forms are built with empty open-table callbacks and blank captions, since only their
    // pictures are checked.
    const auto options = [&](bool TProgramData::*option, TGridTable& table) {
        return std::make_unique<TOptionTableForm>(f.project, TDataForm::TOpenTable{}, option, QString(), QString(), table);
    };
    const auto button = [&](TGridTable& table) {
        return std::make_unique<TTableButtonForm>(f.project, TDataForm::TOpenTable{}, QString(), table);
    };
    std::vector<std::pair<std::unique_ptr<QWidget>, QStringList>> cases;
    cases.emplace_back(std::make_unique<TWallPropertiesForm>(f.project, TDataForm::TOpenTable{}),
                       QStringList{"WallNodes"});
    cases.emplace_back(std::make_unique<TWallConfigurationForm>(f.project), QStringList{"WallSection", "WallPlan"});
    cases.emplace_back(options(&TProgramData::UseLoads, t.Loads()), QStringList{"ConcentratedLoads"});
    cases.emplace_back(options(&TProgramData::UseSprings, t.Springs()), QStringList{"Springs"});
    cases.emplace_back(button(t.Tiebacks()), QStringList{"Tieback"});
    cases.emplace_back(button(t.Surcharges()), QStringList{"Surcharge"});
    // The names are compared as a list in findChildren order, so the forms' pictures must appear
    // in the listed order.
    for (const auto& [form, pictures] : cases) EXPECT_EQ(PictureNames(*form), pictures);
}

// The short names in the wall-configuration pictures (H, Wa, DWb ...) are
// those the fields' captions end with.
TEST(DataFormsTest, WallConfigurationPicturesUseTheFieldsSymbols) {
    TFormFixture f;
    TWallConfigurationForm form(f.project);
    form.ShowValues();
    QStringList captions;
    for (const QLabel* label : form.findChildren<QLabel*>()) captions << label->text();
    int symbols = 0;
    for (const TSketchWidget* picture : form.findChildren<TSketchWidget*>())
        for (const QString& text : picture->Sketch().Texts()) {
            // Texts with a space are labels, not symbols; each symbol, such as H, must appear in
            // some caption as ", H (", as in "Free Height of Wall, H (ft)".
            if (text.contains(u' ')) continue;
            ++symbols;
            const QString ending = QStringLiteral(", ") + text + QStringLiteral(" (");
            EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [&](const QString& c) { return c.contains(ending); }))
                << text.toStdString();
        }
    EXPECT_EQ(symbols, 6);  // H, DWb, DWe, Beta, Wa, Wp
}

// A refused entry is reported with the field's label in front of the
// reason, so that the user knows which field to correct.
TEST(DataFormsTest, RefusedEntriesNameTheirField) {
    const struct {
        bool configuration;  // wall configuration, else wall properties
        int field;
        const char* typed;
        const char* message;
    } cases[] = {
        {false, 0, "abc", "Increments (nodes):\nEntry must be a valid integer."},
        {false, 1, "-0.5", "Increment Length (in):\nEntry must be greater than or equal to 0"},
        {true, 1, "-2", "Width for Active Earth Press. Calculation, Wa (in):\nEntry must be greater than or equal to 0"},
        {true, 2, "-1", "Width for Generating p-y Soil Resistance, Wp (in):\nEntry must be greater than or equal to 0"},
        {true, 0, "2+", "Free Height of Wall, H (ft):\nEntry could not be evaluated:\ninvalid expression"},
    };
    for (const auto& c : cases) {
        TFormFixture f;
        // A fresh fixture and form for each case keep earlier rejections out of the comparison.
        std::unique_ptr<TDataForm> form;
        if (c.configuration)
            form = std::make_unique<TWallConfigurationForm>(f.project);
        else
            form = std::make_unique<TWallPropertiesForm>(f.project, TDataForm::TOpenTable{});
        f.Watch(*form);
        form->ShowValues();
        Fields(*form).at(c.field)->setText(QString::fromLatin1(c.typed));
        EXPECT_FALSE(form->Commit()) << c.typed;
        // An exact list of one message checks both the text, label then newline then reason, and
        // that the entry was rejected only once.
        EXPECT_EQ(f.rejections, QStringList{QString::fromLatin1(c.message)}) << c.typed;
    }
}

TEST(DataFormsTest, LeavingAFieldChecksItAtOnce) {
    TFormFixture f;
    TWallPropertiesForm form(f.project, {});
    f.Watch(form);
    form.ShowValues();
    form.show();
    // The form must be the active window for setFocus and the Tab key presses to reach the field.
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    TNumberField* increments = Fields(form).at(0);
    increments->setFocus();
    QTest::keyClick(increments, Qt::Key_Tab);
    EXPECT_TRUE(f.rejections.isEmpty()) << "the project's 0 increments, left as shown, are not checked";
    increments->setFocus();
    // The shown value is selected so that the typed text replaces it.
    increments->selectAll();
    QTest::keyClicks(increments, QStringLiteral("abc"));
    QTest::keyClick(increments, Qt::Key_Tab);
    EXPECT_EQ(f.rejections, QStringList{QStringLiteral("Increments (nodes):\nEntry must be a valid integer.")});
    EXPECT_EQ(QApplication::focusWidget(), increments) << "the field keeps the focus to be corrected";
}

TEST(DataFormsTest, OperatorTypedOverTheSelectedValueExtendsIt) {
    TFormFixture f;
    f.project.Increments = 12;
    TWallPropertiesForm form(f.project, {});
    form.ShowValues();
    TNumberField* increments = Fields(form).at(0);
    // With the whole value selected, the leading operator makes "*2" apply to the value, so 12
    // becomes 24 when Return is pressed, rather than the text being replaced.
    increments->selectAll();
    QTest::keyClicks(increments, QStringLiteral("*2"));
    QTest::keyClick(increments, Qt::Key_Return);
    EXPECT_EQ(increments->text(), QStringLiteral("24"));
    ASSERT_TRUE(form.Commit());
    EXPECT_EQ(f.project.Increments, 24);
}

// A new project holds 0 increments: the field shows 0, not its lower
// bound, and a field the user leaves alone writes back what it was shown.
TEST(DataFormsTest, FieldsShowAndKeepWhatTheProjectHolds) {
    TFormFixture f;
    f.project.Increments = 0;
    // The exact comparisons below require the stored long double to come back unchanged, even
    // though its shown text has many digits.
    f.project.FreeHeight = 100.0L / 3;  // inches; a third of a foot shows with 18 digits
    TWallPropertiesForm form(f.project, {});
    f.Watch(form);
    form.ShowValues();
    // The field shows 0 even though the increments field refuses other entries below its bounds.
    EXPECT_EQ(Fields(form).at(0)->text(), QStringLiteral("0"));
    ASSERT_TRUE(form.Commit());
    EXPECT_TRUE(f.rejections.isEmpty());
    EXPECT_EQ(f.project.Increments, 0);
    EXPECT_EQ(f.project.FreeHeight, 100.0L / 3);
}

}  // namespace
}  // namespace korvex::app
