/*
 * Builds, once, the list of the main window's controls and its Import Options pages: each entry
 * holds the setting, label, button, caption, group or page it shows, its caption text, its
 * geometry, its parent by position in the list, and what names it. LayoutBuilder only appends and
 * returns positions, so a caption, group or page added first can be referred to by the controls
 * added after it, and buildLayout therefore adds each before the controls that use it.
 * windowLayout caches the result in a function-local static, and bindingFaults checks a layout
 * against the setting, label and button tables so that each has exactly one control.
 */
#include "app/WindowLayout.h"

#include "convert/ColorMethod.h"
#include "convert/CoordinateSystem.h"
#include "import/Fields.h"
#include "settings/DistanceUnits.h"
#include "settings/SettingsModel.h"

using namespace Qt::StringLiterals;

namespace astrolathe {

namespace {

// Edit boxes are 22 px high, labels, check boxes and radio buttons 17 px, and a Start or End box
// 40 px wide.
constexpr int kEditHeight = 22;
constexpr int kLabelHeight = 17;
constexpr int kRangeBoxWidth = 40;

// One overload for each alternative of Control: settings, labels and buttons are named through
// their tables; the other kinds carry their own name.
struct NameOf {
    QString operator()(SettingId id) const { return toQString(definition(id).name); }
    QString operator()(LabelId id) const { return toQString(kLabels[id.index].name); }
    QString operator()(ButtonId id) const { return toQString(kButtons[id.index]); }
    QString operator()(const CaptionLabel& caption) const { return caption.name; }
    QString operator()(const GroupBox& group) const { return group.name; }
    QString operator()(const OptionsPage& page) const { return page.name; }
};

// Collects the entries; a returned position stays valid because entries are only appended.
class LayoutBuilder {
public:
    // Returns the control's position in the layout.
    std::size_t add(Control control, const QString& caption, QRect geometry,
                    std::optional<std::size_t> parent = {}, std::optional<NamedBy> namedBy = {})
    {
        // A position is an index into m_controls: the first entry is 0, the next 1, and so on.
        m_controls.push_back({std::move(control), caption, parent, geometry, std::move(namedBy)});
        return m_controls.size() - 1;
    }

    void button(ButtonId id, const char* caption, QRect geometry)
    {
        // Buttons have no parent and no naming entry.
        add(id, QString::fromLatin1(caption), geometry);
    }

    // An edit box or a colour box, and what names it.
    void control(SettingId id, QRect geometry, NamedBy namedBy, std::optional<std::size_t> parent = {})
    {
        add(id, {}, geometry, parent, std::move(namedBy));
    }
    // An edit box and its caption, which names it.
    void captioned(const char* name, const char* text, QPoint at, int width, SettingId id, QRect box,
                   std::optional<std::size_t> parent = {})
    {
        // The caption is added first, with the same parent as the box, so its position can name
        // the box.
        control(id, box, {{}, caption(name, text, at.x(), at.y(), width, parent), {}}, parent);
    }

    // A check box.
    void control(SettingId id, const char* caption, int x, int y, int width,
                 std::optional<std::size_t> parent = {})
    {
        // A check box is named by its own caption text and is a label's height.
        add(id, QString::fromLatin1(caption), {x, y, width, kLabelHeight}, parent);
    }

    // A label whose text the model holds; returns its position.
    std::size_t label(LabelId id, int x, int y, int width)
    {
        // Labels here have no parent.
        return add(id, {}, {x, y, width, kLabelHeight});
    }

    // A fixed caption; returns its position.
    std::size_t caption(const QString& name, const QString& text, int x, int y, int width,
                        std::optional<std::size_t> parent = {})
    {
        return add(CaptionLabel{name}, text, {x, y, width, kLabelHeight}, parent);
    }
    std::size_t caption(const char* name, const char* text, int x, int y, int width,
                        std::optional<std::size_t> parent = {})
    {
        return caption(QString::fromLatin1(name), QString::fromLatin1(text), x, y, width, parent);
    }

    // Returns the page's position in the layout, the parent of its controls.
    std::size_t page(const char* name, const char* title)
    {
        // A page has an empty geometry; its controls' geometries are given as small offsets within
        // it.
        return add(OptionsPage{QString::fromLatin1(name)}, QString::fromLatin1(title), {});
    }

    // Returns the group box's position in the layout, the parent of its radio buttons.
    std::size_t group(const char* name, const char* caption, QRect geometry)
    {
        // Radio buttons in the group give their geometry relative to it, as the small offsets in
        // buildLayout show.
        return add(GroupBox{QString::fromLatin1(name)}, QString::fromLatin1(caption), geometry);
    }

    void radio(std::size_t group, SettingId id, std::string_view caption, QRect geometry)
    {
        add(id, toQString(caption), geometry, group);
    }

    // The "Start" and "End" captions above a column pair.
    void headers(const char* row, int startX, int endX, int y)
    {
        // For "RA" the names are "Lb_RA_StartHeader" and "Lb_RA_EndHeader".
        const QString base = QLatin1StringView(row);
        caption(u"Lb_"_s + base + u"_StartHeader"_s, u"Start"_s, startX, y, kRangeBoxWidth);
        caption(u"Lb_"_s + base + u"_EndHeader"_s, u"End"_s, endX, y, kRangeBoxWidth);
    }

    // A field's row: its caption (the label that a handler retitles, where
    // there is one), its Start box and its End box. The caption has the room
    // up to its Start box.
    void range(const FieldDef& field, int captionX, int startX, int endX, int y)
    {
        // For captionX 16 and startX 106 the caption is 89 px wide, leaving a 1 px gap.
        const int captionWidth = startX - captionX - 1;
        std::size_t rowCaption = 0;
        if (field.captionLabel) {
            // Moving the 17 px label down by 3 centres it against the 22 px box it stands beside.
            rowCaption = label(*field.captionLabel, captionX, y + 3, captionWidth);
        } else {
            const std::string_view start = definition(field.start).name;
            // Takes the start setting's name as "Ed_" + base + "_Start": "Ed_Name_Start" gives
            // "Name" and the caption "Lb_Name". A name without that form would give a wrong base.
            const std::string_view base = start.substr(3, start.size() - 3 - 6); // "Ed_" ... "_Start"
            rowCaption =
                caption(u"Lb_"_s + toQString(base), toQString(field.caption), captionX, y + 3, captionWidth);
        }
        // Both boxes are named by the row's caption plus "Start" or "End".
        control(field.start, {startX, y, kRangeBoxWidth, kEditHeight}, {{}, rowCaption, u"Start"_s});
        control(field.end, {endX, y, kRangeBoxWidth, kEditHeight}, {{}, rowCaption, u"End"_s});
    }

    // Moves the list out; buildLayout calls it once, at the end.
    std::vector<ControlSpec> take() { return std::move(m_controls); }

private:
    std::vector<ControlSpec> m_controls;
};

std::vector<ControlSpec> buildLayout()
{
    // The order of the calls below fixes each entry's position in the list.
    LayoutBuilder b;

    // Top strip.
    b.button(button("Bn_EnterInputFile"), "Enter Plain Text Table File", {16, 8, 185, 23});
    // No caption stands beside this box, so a fixed text names it.
    b.control(setting("Ed_EnterInputFile"), {16, 31, 220, kEditHeight}, {u"Table file name"_s, {}, {}});
    // A menu of the tables chosen last, beside the button that chooses one.
    b.add(button("Bn_RecentTables"), {}, {204, 8, 32, 23}, {}, NamedBy{u"Recent Tables"_s, {}, {}});
    // The caption has the room up to its box.
    b.captioned("Lb_LinesToSkip", "Number of First Lines To Skip:", {16, 65}, 162, setting("Ed_LinesToSkip"),
                {178, 63, 40, 20});
    // 18 px high, to fit between the skip-lines box and the coordinate group.
    b.button(button("Bn_ReadColumnsFromReadMe"), "Read Columns from ReadMe...", {16, 85, 185, 18});
    // Under "Save Data Description", its way back; next to the ReadMe in the
    // tab order, as both replace the settings shown.
    b.button(button("Bn_ReloadDataDescription"), "Reload Data Description", {808, 36, 201, 22});
    // Here the caption stands above its box rather than beside it.
    b.captioned("Lb_Astrolathe_Title", "Title for Astrolathe View/Scene:", {253, 14}, 225,
                setting("Ed_Astrolathe_Title"), {253, 32, 225, kEditHeight});
    b.button(button("Bn_SaveDataDescription"), "Save Data Description", {808, 8, 201, 25});
    // "Button2" is the About button, as kButtons notes.
    b.button(button("Button2"), "About", {1036, 5, 80, 49});

    // Left column: the coordinate system and the six coordinate rows.
    const std::size_t coordinates =
        b.group("GBx_InputCoordSys", "Input Coordinate System", {32, 104, 177, 89});
    // Radio buttons 16 px apart from 16 within the group: the fifth (i = 4) sits at y 80, inside
    // its 89 px height.
    for (std::size_t i = 0; i < kCoordinateButtons.size(); ++i)
        b.radio(coordinates, kCoordinateButtons[i].button, kCoordinateButtons[i].caption,
                {10, 16 + 16 * static_cast<int>(i), 161, kLabelHeight});
    // Each header sits 16 px above the first row; rows follow 24 px apart (216, 240, 264).
    b.headers("RA", 106, 162, 200);
    b.range(fieldDef("Ed_RAH_Start"), 16, 106, 162, 216);
    b.range(fieldDef("Ed_RAM_Start"), 16, 106, 162, 240);
    b.range(fieldDef("Ed_RAS_Start"), 16, 106, 162, 264);
    // The Dec boxes stand 2 px left of the RA ones.
    b.headers("Dec", 104, 160, 304);
    b.range(fieldDef("Ed_DecD_Start"), 16, 104, 160, 320);
    b.range(fieldDef("Ed_DecM_Start"), 16, 104, 160, 344);
    b.range(fieldDef("Ed_DecS_Start"), 16, 104, 160, 368);

    // Middle column: names, distance units, the Hubble parameters and the distance row.
    b.headers("Name", 357, 413, 55);
    b.range(fieldDef("Ed_Name_Start"), 269, 357, 413, 71);
    b.control(setting("ChBx_NamesToLowerCase"), "Name to Lower Case", 269, 95, 190);
    b.range(fieldDef("Ed_OtherNames_Start"), 269, 357, 413, 118);
    // The box reaches into the free space on its right for the parallax units.
    const std::size_t units = b.group("GBx_InputDistanceUnits", "Input Distance Units", {227, 149, 265, 193});
    // The documented units in one column; the parallaxes to their right.
    constexpr std::array<QRect, kDistanceUnits.size()> kUnitPlaces = {{
        {10, 16, 161, kLabelHeight},
        {10, 32, 161, kLabelHeight},
        {10, 48, 161, kLabelHeight},
        {10, 64, 161, kLabelHeight},
        {10, 86, 161, kLabelHeight},
        {10, 102, 161, kLabelHeight},
        {10, 118, 161, kLabelHeight},
        {10, 134, 161, kLabelHeight},
        {10, 155, 161, kLabelHeight},
        {10, 174, 161, kLabelHeight},
        {145, 16, 118, kLabelHeight},
        {145, 32, 118, kLabelHeight},
    }};
    // The array's declared size ties it to kDistanceUnits, one place for each unit in turn.
    for (std::size_t i = 0; i < kDistanceUnits.size(); ++i)
        b.radio(units, kDistanceUnits[i].button, kDistanceUnits[i].caption, kUnitPlaces[i]);
    // Under the units group, which ends at y 342.
    b.control(setting("ChBx_DimensionlessHParameter"), "Apply Dimensionless Hubble Parameter h", 245, 348,
              262);
    b.captioned("Lb_DimensionlessHParameter", "h value =", {247, 368}, 62,
                setting("Ed_DimensionlessHParameter"), {311, 365, 57, kEditHeight});
    b.captioned("Lb_HubbleConstant", "Hubble Constant (km/s/Mpc):", {248, 392}, 168,
                setting("Ed_HubbleConstant"), {418, 387, 42, kEditHeight});
    b.headers("Dist", 336, 392, 414);
    b.range(fieldDef("Ed_Dist_Start"), 248, 336, 392, 430);

    // Under the left and middle columns: the run and its report.
    b.button(button("Bn_START"), "Write Astrolathe Datafile", {16, 463, 465, 35});
    // Narrower than the three lines below it.
    b.label(label("Lb_NumGalaxiesRead"), 14, 499, 281);
    b.label(label("Lb_FirstDataLineRead"), 14, 515, 467);
    b.label(label("Lb_LastDataLineRead"), 14, 531, 467);
    b.label(label("Lb_ReadStatus"), 14, 547, 467);

    // Right-middle column: spectral type, the three free values, the colour method, the Sun.
    b.headers("SpectraType", 595, 651, 39);
    // The float value row starts 50 px lower, leaving room above it.
    b.range(fieldDef("Ed_SpectraType_Start"), 507, 595, 651, 55);
    b.range(fieldDef("Ed_FloatV_Start"), 507, 595, 651, 105);
    b.captioned("Lb_FloatV_Name", "Float Value Name:", {507, 132}, 110, setting("Ed_FloatV_Name"),
                {619, 129, 129, kEditHeight});
    b.range(fieldDef("Ed_String1_Start"), 507, 595, 651, 176);
    b.captioned("Lb_String1_Name", "String 1 Name:", {507, 203}, 108, setting("Ed_String1_Name"),
                {617, 200, 129, kEditHeight});
    b.range(fieldDef("Ed_String2_Start"), 507, 595, 651, 256);
    b.captioned("Lb_String2_Name", "String 2 Name:", {507, 283}, 108, setting("Ed_String2_Name"),
                {617, 280, 129, kEditHeight});
    const std::size_t colouring = b.group("GBx_ColorSpheres", "Color Spheres Method:", {494, 330, 259, 137});
    // Colour-method buttons start at 24 within the group, 16 px apart.
    for (std::size_t i = 0; i < kColorMethodButtons.size(); ++i)
        b.radio(colouring, kColorMethodButtons[i].button, kColorMethodButtons[i].caption,
                {10, 24 + 16 * static_cast<int>(i), 243, kLabelHeight});
    // Below the colour group, which ends at y 467.
    b.control(setting("ChBx_AddSun"), "Add Sun", 510, 474, 120);
    b.button(button("Bn_SkyMap"), "Sky Map", {510, 498, 120, 26});
    b.button(button("Bn_ImportOptions"), "Import Options...", {640, 498, 120, 26});

    // Right column: the custom colour table.
    b.label(label("Lb_CustomColorTitle"), 770, 63, 345);
    b.caption("Lb_CustomColor", "Color", 770, 87, 130);
    // Kept so that each row's low and high boxes are named by their column's label.
    const std::size_t low = b.label(label("Lb_CustomColor_RangeLow"), 908, 87, 100);
    const std::size_t high = b.label(label("Lb_CustomColor_RangeHigh"), 1011, 87, 100);
    // Row r sits at y 105 + 24 (r - 1): row 1 at 105, row 3 at 153.
    for (int row = 1; row <= kCustomColorRows; ++row) {
        const CustomColorRow ids = customColorRow(row);
        const int y = 105 + 24 * (row - 1);
        const QString name = u"Custom colour %1"_s.arg(row);
        // The row's colour box is named by the row text alone; its range boxes add their column's
        // label.
        b.control(ids.color, {770, y, 130, kEditHeight}, {name, {}, {}});
        b.control(ids.low, {908, y, 100, kEditHeight}, {name, low, {}});
        b.control(ids.high, {1012, y, 100, kEditHeight}, {name, high, {}});
    }

    // Under "Sky Map", after the run: the datafile's folder. Last in the main
    // window's tab order.
    b.button(button("Bn_OpenFolder"), "Open Folder", {510, 530, 120, 26});
    // Beside it, under "Import Options...": the objects in space.
    b.button(button("Bn_View3D"), "3D View", {640, 530, 120, 26});

    // "Import Options": how the values of real catalogues are read.
    const std::size_t catalogue = b.page("Pg_CatalogueValues", "Catalogue Values");
    // These controls have the page as parent, so their coordinates count from the page.
    b.control(setting("ChBx_SkipBlankNumbers"), "Leave out objects with a blank value", 12, 12, 440,
              catalogue);
    b.control(setting("ChBx_DecSignApart"), "Sign may stand apart from the declination degrees", 12, 36, 440,
              catalogue);
    b.captioned("Lb_Equinox", "Equinox of equatorial positions:", {12, 66}, 210, setting("Ed_Equinox"),
                {226, 63, 80, kEditHeight}, catalogue);
    b.caption("Lb_Equinox_Note", "J2000, B1950, J2015.5 or a year", 314, 66, 150, catalogue);
    b.captioned("Lb_DefaultDistance", "Distance when the table gives none:", {12, 96}, 210,
                setting("Ed_DefaultDistance"), {226, 93, 80, kEditHeight}, catalogue);
    b.caption("Lb_DefaultDistance_Note", "in the input distance unit", 314, 96, 150, catalogue);

    // "Import Options": which objects to keep.
    const std::size_t keep = b.page("Pg_ObjectsToKeep", "Objects to Keep");
    const std::size_t keepFloat = b.caption("Lb_KeepFloatV", "Keep float values from", 12, 15, 150, keep);
    // Both ends are named by the caption; the high end adds " up to".
    b.control(setting("Ed_KeepFloatV_Low"), {166, 12, 70, kEditHeight}, {{}, keepFloat, {}}, keep);
    b.caption("Lb_KeepFloatV_UpTo", "up to", 244, 15, 40, keep);
    b.control(setting("Ed_KeepFloatV_High"), {288, 12, 70, kEditHeight}, {{}, keepFloat, u" up to"_s}, keep);
    const std::size_t keepDist = b.caption("Lb_KeepDist", "Keep distances from", 12, 45, 150, keep);
    b.control(setting("Ed_KeepDist_Low"), {166, 42, 70, kEditHeight}, {{}, keepDist, {}}, keep);
    b.caption("Lb_KeepDist_UpTo", "up to", 244, 45, 40, keep);
    b.control(setting("Ed_KeepDist_High"), {288, 42, 70, kEditHeight}, {{}, keepDist, u" up to"_s}, keep);
    b.caption("Lb_KeepDist_Note", "in the datafile's unit", 364, 45, 100, keep);
    b.captioned("Lb_KeepWhenMore", "When more than 5800 remain:", {12, 78}, 150, setting("CBx_KeepWhenMore"),
                {166, 75, 260, kEditHeight}, keep);
    b.caption("Lb_KeepNote", "An empty box is no limit; both ends are kept.", 12, 108, 440, keep);

    // "Import Options": the text that means "no value" in each numeric field.
    const std::size_t blanks = b.page("Pg_BlankMarkers", "Blank Text");
    // Eight markers: four RA and distance fields, then the three Dec fields and the float value.
    const std::array<std::pair<SettingId, const char*>, 8> markers = {{
        {setting("Ed_RAH_Blank"), "RA hours or degrees:"},
        {setting("Ed_RAM_Blank"), "RA minutes:"},
        {setting("Ed_RAS_Blank"), "RA seconds:"},
        {setting("Ed_Dist_Blank"), "Distance:"},
        {setting("Ed_DecD_Blank"), "Dec degrees:"},
        {setting("Ed_DecM_Blank"), "Dec minutes:"},
        {setting("Ed_DecS_Blank"), "Dec seconds:"},
        {setting("Ed_FloatV_Blank"), "Float value:"},
    }};
    for (std::size_t i = 0; i < markers.size(); ++i) {
        // The first four go into the left column and the rest into the right one: i = 5 gives x
        // 240 and y 38.
        const int x = i < 4 ? 12 : 240;
        const int y = 12 + 26 * static_cast<int>(i % 4);
        // Dropping "Ed_" gives the caption's name: "Ed_RAH_Blank" becomes "Lb_RAH_Blank".
        const std::string_view name = definition(markers[i].first).name;
        const std::size_t caption = b.caption(u"Lb_"_s + toQString(name.substr(3)),
                                              QString::fromLatin1(markers[i].second), x, y + 3, 120, blanks);
        // The box starts 124 px right of its caption, 4 px past the caption's width of 120.
        b.control(markers[i].first, {x + 124, y, 80, kEditHeight}, {{}, caption, {}}, blanks);
    }
    // Below the four marker rows, the last of which is at y 90.
    b.caption("Lb_BlankMarkersNote",
              "A field holding this text has no value (a ReadMe's ?=X); empty: only blanks.", 12, 118, 450,
              blanks);

    return b.take();
}

} // namespace

QString controlName(const Control& control)
{
    // std::visit picks the NameOf overload for the alternative the control holds.
    return std::visit(NameOf{}, control);
}

const std::vector<ControlSpec>& windowLayout()
{
    // Built on the first call only, and then shared by every caller.
    static const std::vector<ControlSpec> layout = buildLayout();
    return layout;
}

QStringList bindingFaults(const std::vector<ControlSpec>& layout)
{
    // One counter per entry of each table, indexed by the id's index.
    std::vector<int> settings(kSettings.size());
    std::vector<int> labels(kLabels.size());
    std::vector<int> buttons(kButtons.size());
    for (const ControlSpec& spec : layout) {
        // Captions, groups and pages are not counted: they have no table to match.
        if (const auto* id = std::get_if<SettingId>(&spec.control))
            ++settings[id->index];
        else if (const auto* id = std::get_if<LabelId>(&spec.control))
            ++labels[id->index];
        else if (const auto* id = std::get_if<ButtonId>(&spec.control))
            ++buttons[id->index];
    }
    QStringList faults;
    // A count of 0 or of more than 1 is a fault: a setting shown twice gives "... has 2 controls".
    const auto check = [&faults](int count, const Control& control) {
        if (count == 0)
            faults += controlName(control) + u" has no control"_s;
        else if (count > 1)
            faults += controlName(control) + u" has %1 controls"_s.arg(count);
    };
    // Every id is checked, so one missing from the layout is reported as having no control.
    for (std::size_t i = 0; i < settings.size(); ++i)
        check(settings[i], SettingId{static_cast<int>(i)});
    for (std::size_t i = 0; i < labels.size(); ++i)
        check(labels[i], LabelId{static_cast<int>(i)});
    for (std::size_t i = 0; i < buttons.size(); ++i)
        check(buttons[i], ButtonId{static_cast<int>(i)});
    // An empty list means every setting, label and button has exactly one control.
    return faults;
}

} // namespace astrolathe
