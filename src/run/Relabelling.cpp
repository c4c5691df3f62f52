#include "run/Relabelling.h"

#include <array>

namespace astrolathe {

namespace {

constexpr std::array<LabelId, 6> kCoordinateLabels = {label("Lb_RAH"),  label("Lb_RAM"),  label("Lb_RAS"),
                                                      label("Lb_DecD"), label("Lb_DecM"), label("Lb_DecS")};

struct CoordinateTitles {
    SettingId button;
    std::array<const char16_t*, 6> texts;
};

// The hours row writes "Decl(Min):" without the blank that every other row has.
constexpr std::array<CoordinateTitles, 4> kCoordinateTitles = {{
    {setting("RB_Equ_RAH"),
     {u"RA (Hours):", u"RA (Min):", u"RA (Sec):", u"Decl (Deg):", u"Decl(Min):", u"Decl (Sec):"}},
    {setting("RB_Equ_RAD"),
     {u"RA (Deg):", u"RA (Min):", u"RA (Sec):", u"Decl (Deg):", u"Decl (Min):", u"Decl (Sec):"}},
    {setting("RB_Gal"),
     {u"GLong (Deg):", u"GLong (Min):", u"GLong (Sec):", u"GLat (Deg):", u"GLat (Min):", u"GLat (Sec):"}},
    {setting("RB_SuperGal"),
     {u"SGL(Deg):", u"SGL(Min):", u"SGL(Sec):", u"SGB(Deg):", u"SGB(Min):", u"SGB(Sec):"}},
}};

struct DistanceTitle {
    SettingId button;
    const char16_t* text;
};

constexpr std::array<DistanceTitle, 12> kDistanceTitles = {{
    {setting("RB_DistU_ly"), u"Distance (ly)"},
    {setting("RB_DistU_kly"), u"Distance (kly)"},
    {setting("RB_DistU_Mly"), u"Distance (Mly)"},
    {setting("RB_DistU_Gly"), u"Distance (Gly)"},
    {setting("RB_DistU_pc"), u"Distance (pc)"},
    {setting("RB_DistU_kpc"), u"Distance (kpc)"},
    {setting("RB_DistU_Mpc"), u"Distance (Mpc)"},
    {setting("RB_DistU_Gpc"), u"Distance (Gpc)"},
    {setting("RB_DistU_AU"), u"Distance (AU)"},
    {setting("RB_DistU_z"), u"Distance (Mpc)"},
    {setting("RB_DistU_mas"), u"Parallax (mas)"},
    {setting("RB_DistU_arcsec"), u"Parallax (arcsec)"},
}};

struct CustomTableTitles {
    SettingId button;
    const char16_t* low;
    const char16_t* high;
    const char16_t* title;
};

constexpr std::array<CustomTableTitles, 2> kCustomTableTitles = {{
    {setting("RB_CSph_CustomRange_FloatV"), u"Low", u"High", u"Enter Color and Float Value Range:"},
    {setting("RB_CSph_CustomRange_String1"), u"Value", u"Legend Name",
     u"Enter Color, String1 Value, and Description for Legend:"},
}};

} // namespace

void installRelabelling(SettingsModel& model)
{
    // The coordinate and distance handlers act only when their own button is
    // checked after the change.
    for (const CoordinateTitles& titles : kCoordinateTitles) {
        model.setChangeHandler(titles.button, [&model, &titles] {
            if (!model.isChecked(titles.button))
                return;
            for (std::size_t i = 0; i < kCoordinateLabels.size(); ++i)
                model.setLabelText(kCoordinateLabels[i], QString::fromUtf16(titles.texts[i]));
        });
    }
    for (const DistanceTitle& title : kDistanceTitles) {
        model.setChangeHandler(title.button, [&model, &title] {
            if (model.isChecked(title.button))
                model.setLabelText(label("Lb_Dist"), QString::fromUtf16(title.text));
        });
    }
    // The custom table's handlers act on every change, checked or unchecked,
    // so leaving a custom method writes its own titles again.
    for (const CustomTableTitles& titles : kCustomTableTitles) {
        model.setChangeHandler(titles.button, [&model, &titles] {
            model.setLabelText(label("Lb_CustomColor_RangeLow"), QString::fromUtf16(titles.low));
            model.setLabelText(label("Lb_CustomColor_RangeHigh"), QString::fromUtf16(titles.high));
            model.setLabelText(label("Lb_CustomColorTitle"), QString::fromUtf16(titles.title));
        });
    }
}

} // namespace astrolathe
