// The data windows: values shown in the project's units and written back,
// and entries outside their range refused.
#include "project/program_data.h"
#include "project/project_tables.h"
#include "shell/data_forms.h"
#include "views/pictures/sketch_widget.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace korvex::app {
namespace {

struct TFormFixture {
    TProjectTables tables;
    TProgramData project{tables};
    QStringList rejections;

    void Watch(TDataForm& form) {
        QObject::connect(&form, &TDataForm::rejected, [this](const QString& text) { rejections << text; });
    }
};

QList<TNumberField*> Fields(QWidget& form) { return form.findChildren<TNumberField*>(); }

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

TEST(DataFormsTest, EnglishDepthsAreShownInFeetAndLoadsPerSquareFoot) {
    TFormFixture f;
    f.project.Units = 1;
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
    EXPECT_EQ(Fields(properties).at(2)->text(), QStringLiteral("20"));
}

TEST(DataFormsTest, EveryWallConfigurationCaptionCarriesItsEnglishUnit) {
    TFormFixture f;
    f.project.Units = 1;
    TWallConfigurationForm form(f.project);
    form.ShowValues();
    QStringList captions;
    for (const QLabel* label : form.findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("&Free Height of Wall, H (ft)")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Uniform Distributed Load at the top of backfill side  (lbs/ft^2)")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Slope of the backfill, Beta (deg.)")));
}

TEST(DataFormsTest, UserEarthPressureDisablesTheGeneratedPressureFields) {
    TFormFixture f;
    f.project.EarthShape = 1;
    TWallConfigurationForm form(f.project);
    form.ShowValues();
    const QList<TNumberField*> fields = Fields(form);
    EXPECT_TRUE(fields.at(4)->isEnabled());
    for (int i = 5; i < 8; ++i) EXPECT_FALSE(fields.at(i)->isEnabled());
}

TEST(DataFormsTest, ClearingTheLoadsBoxSwitchesTheOptionOffOnCommit) {
    TFormFixture f;
    f.project.UseLoads = true;
    TOptionTableForm form(f.project, {}, &TProgramData::UseLoads, QStringLiteral("Apply &Concentrated Loads"),
                          QStringLiteral("&Edit Concentrated Loads"), f.tables.BoundCond());
    bool cleared = false;
    QObject::connect(&form, &TOptionTableForm::optionCleared, [&](TGridTable&) { cleared = true; });
    form.ShowValues();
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
    cases.emplace_back(options(&TProgramData::UseLoads, t.BoundCond()), QStringList{"ConcentratedLoads"});
    cases.emplace_back(options(&TProgramData::UseSprings, t.SoilStrength()), QStringList{"Springs"});
    cases.emplace_back(button(t.TiebackTable1()), QStringList{"Tieback"});
    cases.emplace_back(button(t.SurchargeTable()), QStringList{"Surcharge"});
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
            if (text.contains(u' ')) continue;
            ++symbols;
            const QString ending = QStringLiteral(", ") + text + QStringLiteral(" (");
            EXPECT_TRUE(std::any_of(captions.begin(), captions.end(), [&](const QString& c) { return c.contains(ending); }))
                << text.toStdString();
        }
    EXPECT_EQ(symbols, 6);  // H, DWb, DWe, Beta, Wa, Wp
}

}  // namespace
}  // namespace korvex::app
