#include "app/WindowLayout.h"

#include "import/Fields.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace astrolathe {

namespace {

constexpr int kEditHeight = 22;
constexpr int kLabelHeight = 17;
constexpr int kRangeBoxWidth = 40;

class LayoutBuilder {
public:
    void add(ControlKind kind, const QString& name, const QString& caption, QRect geometry,
             const QString& parent = {})
    {
        m_controls.push_back({name, kind, caption, parent, geometry});
    }

    void button(const char* name, const char* caption, QRect geometry)
    {
        add(ControlKind::Button, QString::fromLatin1(name), QString::fromLatin1(caption), geometry);
    }

    void label(const QString& name, const QString& caption, int x, int y, int width)
    {
        add(ControlKind::Label, name, caption, {x, y, width, kLabelHeight});
    }
    void label(const char* name, const char* caption, int x, int y, int width)
    {
        label(QString::fromLatin1(name), QString::fromLatin1(caption), x, y, width);
    }

    void edit(const QString& name, QRect geometry) { add(ControlKind::Edit, name, {}, geometry); }
    void edit(const char* name, QRect geometry) { edit(QString::fromLatin1(name), geometry); }

    void check(const char* name, const char* caption, int x, int y, int width)
    {
        add(ControlKind::Check, QString::fromLatin1(name), QString::fromLatin1(caption),
            {x, y, width, kLabelHeight});
    }

    void group(const char* name, const char* caption, QRect geometry)
    {
        add(ControlKind::GroupBox, QString::fromLatin1(name), QString::fromLatin1(caption), geometry);
    }

    // Radio buttons inside a group box, at the given heights within it.
    void radios(const char* group, int width,
                std::initializer_list<std::pair<const char*, const char*>> buttons,
                std::initializer_list<int> ys)
    {
        auto y = ys.begin();
        for (const auto& [name, caption] : buttons) {
            add(ControlKind::Radio, QString::fromLatin1(name), QString::fromLatin1(caption),
                {10, *y++, width - 16, kLabelHeight}, QString::fromLatin1(group));
        }
    }

    // The "Start" and "End" captions above a column pair.
    void headers(const char* row, int startX, int endX, int y)
    {
        const QString base = QLatin1StringView(row);
        label(u"Lb_"_s + base + u"_StartHeader"_s, u"Start"_s, startX, y, kRangeBoxWidth);
        label(u"Lb_"_s + base + u"_EndHeader"_s, u"End"_s, endX, y, kRangeBoxWidth);
    }

    // A field's row: its caption label (empty where a handler retitles it),
    // its Start box and its End box.
    void range(const FieldDef& field, int captionX, int startX, int endX, int y)
    {
        const std::string_view start = definition(field.start).name;
        const QString base = QLatin1StringView(start.substr(3, start.size() - 3 - 6)); // "Ed_" ... "_Start"
        label(u"Lb_"_s + base, QLatin1StringView(field.caption), captionX, y + 3, startX - captionX - 2);
        edit(u"Ed_"_s + base + u"_Start"_s, {startX, y, kRangeBoxWidth, kEditHeight});
        edit(u"Ed_"_s + base + u"_End"_s, {endX, y, kRangeBoxWidth, kEditHeight});
    }

    std::vector<ControlSpec> take() { return std::move(m_controls); }

private:
    std::vector<ControlSpec> m_controls;
};

std::vector<ControlSpec> buildLayout()
{
    LayoutBuilder b;

    // Top strip.
    b.button("Bn_EnterInputFile", "Enter Plain Text Table File", {16, 8, 185, 23});
    b.edit("Ed_EnterInputFile", {16, 31, 220, kEditHeight});
    b.label("Lb_LinesToSkip", "Number of First Lines To Skip:", 16, 65, 160);
    b.edit("Ed_LinesToSkip", {178, 63, 40, 20});
    b.button("Bn_ReadColumnsFromReadMe", "Read Columns from ReadMe...", {16, 85, 185, 18});
    b.label("Lb_Astrolathe_Title", "Title for Astrolathe View/Scene:", 253, 14, 225);
    b.edit("Ed_Astrolathe_Title", {253, 32, 225, kEditHeight});
    b.button("Bn_SaveDataDescription", "Save Data Description", {808, 8, 201, 25});
    b.button("Button2", "About", {1036, 5, 80, 49});

    // Left column: the coordinate system and the six coordinate rows.
    b.group("GBx_InputCoordSys", "Input Coordinate System", {32, 104, 177, 89});
    b.radios("GBx_InputCoordSys", 177,
             {{"RB_Equ_RAH", "Equatorial, RA Hours"},
              {"RB_Equ_RAD", "Equatorial, RA Degrees"},
              {"RB_Gal", "Galactic"},
              {"RB_SuperGal", "Supergalactic"}},
             {16, 32, 48, 64});
    b.headers("RA", 106, 162, 200);
    b.range(fieldDef("Ed_RAH_Start"), 16, 106, 162, 216);
    b.range(fieldDef("Ed_RAM_Start"), 16, 106, 162, 240);
    b.range(fieldDef("Ed_RAS_Start"), 16, 106, 162, 264);
    b.headers("Dec", 104, 160, 304);
    b.range(fieldDef("Ed_DecD_Start"), 16, 104, 160, 320);
    b.range(fieldDef("Ed_DecM_Start"), 16, 104, 160, 344);
    b.range(fieldDef("Ed_DecS_Start"), 16, 104, 160, 368);

    // Middle column: names, distance units, the Hubble parameters and the distance row.
    b.headers("Name", 357, 413, 55);
    b.range(fieldDef("Ed_Name_Start"), 269, 357, 413, 71);
    b.check("ChBx_NamesToLowerCase", "Name to Lower Case", 269, 95, 190);
    b.range(fieldDef("Ed_OtherNames_Start"), 269, 357, 413, 118);
    // The box reaches into the free space on its right for the parallax units.
    b.group("GBx_InputDistanceUnits", "Input Distance Units", {227, 149, 265, 193});
    b.radios("GBx_InputDistanceUnits", 177,
             {{"RB_DistU_ly", "light years (ly)"},
              {"RB_DistU_kly", "kilolight years (kly)"},
              {"RB_DistU_Mly", "Megalight years (Mly)"},
              {"RB_DistU_Gly", "Gigalight years (Gly)"},
              {"RB_DistU_pc", "parsecs (pc)"},
              {"RB_DistU_kpc", "kiloparsecs (kpc)"},
              {"RB_DistU_Mpc", "Megaparsecs (Mpc)"},
              {"RB_DistU_Gpc", "Gigaparsecs (Gpc)"},
              {"RB_DistU_AU", "Astronomical Units (AU)"},
              {"RB_DistU_z", "redshift (z)"}},
             {16, 32, 48, 64, 86, 102, 118, 134, 155, 174});
    for (const auto& [name, caption, y] : {std::tuple{"RB_DistU_mas", "parallax (mas)", 16},
                                           std::tuple{"RB_DistU_arcsec", "parallax (arcsec)", 32}})
        b.add(ControlKind::Radio, QString::fromLatin1(name), QString::fromLatin1(caption),
              {145, y, 118, kLabelHeight}, u"GBx_InputDistanceUnits"_s);
    b.check("ChBx_DimensionlessHParameter", "Apply Dimensionless Hubble Parameter h", 245, 348, 262);
    b.label("Lb_DimensionlessHParameter", "h value =", 247, 368, 62);
    b.edit("Ed_DimensionlessHParameter", {311, 365, 57, kEditHeight});
    b.label("Lb_HubbleConstant", "Hubble Constant (km/s/Mpc):", 248, 392, 168);
    b.edit("Ed_HubbleConstant", {418, 387, 42, kEditHeight});
    b.headers("Dist", 336, 392, 414);
    b.range(fieldDef("Ed_Dist_Start"), 248, 336, 392, 430);

    // Under the left and middle columns: the run and its report.
    b.button("Bn_START", "Write Astrolathe Datafile", {16, 463, 465, 35});
    b.label("Lb_NumGalaxiesRead", "", 14, 499, 281);
    b.label("Lb_FirstDataLineRead", "", 14, 515, 467);
    b.label("Lb_LastDataLineRead", "", 14, 531, 467);
    b.label("Lb_ReadStatus", "", 14, 547, 467);

    // Right-middle column: spectral type, the three free values, the colour method, the Sun.
    b.headers("SpectraType", 595, 651, 39);
    b.range(fieldDef("Ed_SpectraType_Start"), 507, 595, 651, 55);
    b.range(fieldDef("Ed_FloatV_Start"), 507, 595, 651, 105);
    b.label("Lb_FloatV_Name", "Float Value Name:", 507, 132, 110);
    b.edit("Ed_FloatV_Name", {619, 129, 129, kEditHeight});
    b.range(fieldDef("Ed_String1_Start"), 507, 595, 651, 176);
    b.label("Lb_String1_Name", "String 1 Name:", 507, 203, 108);
    b.edit("Ed_String1_Name", {617, 200, 129, kEditHeight});
    b.range(fieldDef("Ed_String2_Start"), 507, 595, 651, 256);
    b.label("Lb_String2_Name", "String 2 Name:", 507, 283, 108);
    b.edit("Ed_String2_Name", {617, 280, 129, kEditHeight});
    b.group("GBx_ColorSpheres", "Color Spheres Method:", {494, 330, 259, 137});
    b.radios("GBx_ColorSpheres", 259,
             {{"RB_CSph_Default", "Default"},
              {"RB_CSph_SpectraType", "by Spectral Type"},
              {"RB_CSph_FloatV_PurpleHigh", "by Float Value, purple (high) - red (low)"},
              {"RB_CSph_FloatV_PurpleLow", "by Float Value, purple (low) - red (high)"},
              {"RB_CSph_CustomRange_FloatV", "Custom Color from Float Value"},
              {"RB_CSph_CustomRange_String1", "Custom Color from String1"}},
             {24, 40, 56, 72, 88, 104});
    b.check("ChBx_AddSun", "Add Sun", 510, 474, 120);
    b.button("Bn_SkyMap", "Sky Map", {510, 498, 120, 26});

    // Right column: the custom colour table.
    b.label("Lb_CustomColorTitle", "", 770, 63, 345);
    b.label("Lb_CustomColor", "Color", 770, 87, 130);
    b.label("Lb_CustomColor_RangeLow", "", 908, 87, 100);
    b.label("Lb_CustomColor_RangeHigh", "", 1011, 87, 100);
    for (int row = 1; row <= 17; ++row) {
        const QString nn = QString::number(row).rightJustified(2, u'0');
        const int y = 105 + 24 * (row - 1);
        b.add(ControlKind::Combo, u"CBx_CustomColor"_s + nn, {}, {770, y, 130, kEditHeight});
        b.edit(u"Ed_CustomColor"_s + nn + u"_Low"_s, {908, y, 100, kEditHeight});
        b.edit(u"Ed_CustomColor"_s + nn + u"_High"_s, {1012, y, 100, kEditHeight});
    }

    return b.take();
}

} // namespace

const std::vector<ControlSpec>& windowLayout()
{
    static const std::vector<ControlSpec> layout = buildLayout();
    return layout;
}

} // namespace astrolathe
