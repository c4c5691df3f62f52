/*
 * Checks the fixed settings list and SettingsModel: the count of each kind among the documented
 * settings and the positions of the later ones, the values of a fresh model and the names of
 * custom colour rows. It also checks the radio group rule, under which checking one member
 * unchecks the checked one. Handlers set with setChangeHandler run when their own setting changes,
 * and observers added with addSettingObserver hear about every changed setting.
 */
#include "settings/SettingsModel.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace astrolathe {
namespace {

TEST(SettingsList, CountsKindsAndGroups)
{
    // The documented window's 108, then the two parallax units and the catalogue values.
    int edits = 0, radios = 0, checks = 0, combos = 0;
    // Only the first kDocumentedSettingCount entries are counted, and their kinds add up to 68 +
    // 20 + 3 + 17 = 108.
    for (std::size_t i = 0; i < kDocumentedSettingCount; ++i) {
        edits += kSettings[i].kind == SettingKind::Edit;
        radios += kSettings[i].kind == SettingKind::Radio;
        checks += kSettings[i].kind == SettingKind::Check;
        combos += kSettings[i].kind == SettingKind::Combo;
    }
    EXPECT_EQ(edits, 68);
    EXPECT_EQ(radios, 20);
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(combos, 17);
    // 127 is the 108 documented settings, the two parallax units at 108 and 109, and the
    // catalogue-value settings from 110 to 126.
    EXPECT_EQ(kSettings.size(), 127u);
    EXPECT_EQ(kSettings[108].name, "RB_DistU_mas");
    EXPECT_EQ(kSettings[109].group, RadioGroup::InputDistanceUnits);
    EXPECT_EQ(kSettings[110].name, "ChBx_SkipBlankNumbers");
    EXPECT_EQ(kSettings[113].name, "Ed_DefaultDistance");
    EXPECT_EQ(kSettings[118].name, "CBx_KeepWhenMore");
    EXPECT_EQ(kSettings[126].name, "Ed_FloatV_Blank");
}

TEST(SettingsModel, FreshModelHoldsTheWindowDefaults)
{
    // A default-constructed model holds the window's initial state, with one checked member in
    // each radio group checked here.
    const SettingsModel model;
    EXPECT_TRUE(model.isChecked(setting("RB_Equ_RAH")));
    EXPECT_FALSE(model.isChecked(setting("RB_Gal")));
    EXPECT_TRUE(model.isChecked(setting("RB_DistU_ly")));
    EXPECT_TRUE(model.isChecked(setting("RB_CSph_Default")));
    EXPECT_TRUE(model.isChecked(setting("ChBx_AddSun")));
    EXPECT_FALSE(model.isChecked(setting("ChBx_NamesToLowerCase")));
    EXPECT_FALSE(model.isChecked(setting("ChBx_DimensionlessHParameter")));
    EXPECT_EQ(model.text(setting("Ed_LinesToSkip")), u"5");
    EXPECT_EQ(model.text(setting("Ed_DimensionlessHParameter")), u"0.70");
    EXPECT_EQ(model.text(setting("Ed_HubbleConstant")), u"70");
    EXPECT_EQ(model.text(setting("Ed_RAH_Start")), u"0");
    EXPECT_EQ(model.text(setting("Ed_String2_End")), u"0");
    EXPECT_EQ(model.text(setting("Ed_FloatV_Name")), u"Float Value Name");
    EXPECT_EQ(model.text(setting("Ed_String1_Name")), u"String1 Value Name");
    EXPECT_EQ(model.text(setting("Ed_String2_Name")), u"String2 Value Name");
    EXPECT_EQ(model.text(setting("Ed_EnterInputFile")), u"");
    EXPECT_EQ(model.text(setting("Ed_Astrolathe_Title")), u"");
    // Every custom colour row starts as none, with both bounds at 0.
    for (int r = 1; r <= kCustomColorRows; ++r) {
        EXPECT_EQ(model.colorName(customColorRow(r).color), u"none");
        EXPECT_EQ(model.text(customColorRow(r).low), u"0");
        EXPECT_EQ(model.text(customColorRow(r).high), u"0");
    }
    EXPECT_EQ(model.labelText(label("Lb_ReadStatus")), u"Read Status");
    EXPECT_EQ(model.labelText(label("Lb_DecM")), u"Decl (Min):");
}

TEST(SettingsModel, CustomRowsAreNamedByTheirNumber)
{
    // Row numbers are written with two digits, so row 9 is named 09.
    EXPECT_EQ(definition(customColorRow(17).color).name, "CBx_CustomColor17");
    EXPECT_EQ(definition(customColorRow(17).low).name, "Ed_CustomColor17_Low");
    EXPECT_EQ(definition(customColorRow(9).high).name, "Ed_CustomColor09_High");
}

// Records the handlers in the order they run, with the checked states they see.
class RadioGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four of these buttons share the coordinate group, while RB_DistU_z belongs to the
        // distance units group.
        for (const char* name : {"RB_Equ_RAH", "RB_Equ_RAD", "RB_Gal", "RB_SuperGal", "RB_DistU_z"}) {
            const SettingId id = *SettingsModel::findSetting(QString::fromLatin1(name));
            // Each handler reads the model when it runs, so the log shows the state at that
            // moment.
            model.setChangeHandler(id, [this, id, name] {
                log.append(QString::fromLatin1(name) + QChar(model.isChecked(id) ? u'+' : u'-'));
            });
        }
    }

    SettingsModel model;
    QStringList log;
};

TEST_F(RadioGroupTest, CheckingUnchecksThePreviousMemberAndRunsItsHandlerFirst)
{
    // Checking RB_Gal unchecks the default RB_Equ_RAH, whose handler runs first.
    model.setChecked(setting("RB_Gal"), true);
    EXPECT_EQ(log, (QStringList{u"RB_Equ_RAH-"_s, u"RB_Gal+"_s}));
    EXPECT_FALSE(model.isChecked(setting("RB_Equ_RAH")));
    EXPECT_TRUE(model.isChecked(setting("RB_Gal")));
    EXPECT_TRUE(model.isChecked(setting("RB_DistU_ly"))) << "other groups are independent";
}

TEST_F(RadioGroupTest, UncheckingRunsOnlyItsOwnHandlerAndLeavesTheGroupEmpty)
{
    // Unchecking the checked member leaves the group with nothing checked.
    model.setChecked(setting("RB_Equ_RAH"), false);
    EXPECT_EQ(log, QStringList{u"RB_Equ_RAH-"_s});
    for (const char* name : {"RB_Equ_RAH", "RB_Equ_RAD", "RB_Gal", "RB_SuperGal"})
        EXPECT_FALSE(model.isChecked(*SettingsModel::findSetting(QString::fromLatin1(name)))) << name;

    // With no member checked, checking one runs only its own handler.
    model.setChecked(setting("RB_SuperGal"), true);
    EXPECT_EQ(log, (QStringList{u"RB_Equ_RAH-"_s, u"RB_SuperGal+"_s}));
}

TEST_F(RadioGroupTest, SettingTheCurrentStateRunsNothing)
{
    // Both calls match the current state, so no handler runs.
    model.setChecked(setting("RB_Equ_RAH"), true);
    model.setChecked(setting("RB_Gal"), false);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(RadioGroupTest, ObserversSeeEveryValueChange)
{
    QStringList changed;
    // The observer records the name of each changed setting.
    model.addSettingObserver([&changed](SettingId id) {
        changed.append(QString::fromLatin1(definition(id).name.data(), definition(id).name.size()));
    });
    // Checking RB_DistU_z reports it first and then the RB_DistU_ly it unchecked, the reverse of
    // the handler order.
    model.setChecked(setting("RB_DistU_z"), true);
    model.setText(setting("Ed_LinesToSkip"), u"2"_s);
    model.setIndex(setting("CBx_CustomColor03"), 40); // out of the list: stays "none"
    // Index 19 is in the list and names Dark Gray.
    model.setIndex(setting("CBx_CustomColor04"), 19);
    EXPECT_EQ(changed,
              (QStringList{u"RB_DistU_z"_s, u"RB_DistU_ly"_s, u"Ed_LinesToSkip"_s, u"CBx_CustomColor04"_s}));
    EXPECT_EQ(model.colorName(setting("CBx_CustomColor04")), u"Dark Gray");
    // The out-of-list index left the default 0 in place and sent no notice.
    EXPECT_EQ(model.index(setting("CBx_CustomColor03")), 0);
}

} // namespace
} // namespace astrolathe
