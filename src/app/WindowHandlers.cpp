#include "app/WindowHandlers.h"

#include "run/DescriptionFile.h"
#include "run/Failure.h"
#include "run/ImportRun.h"
#include "run/TableChoice.h"

#include <QDir>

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

constexpr std::array<DistanceTitle, 10> kDistanceTitles = {{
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

WindowHandlers::WindowHandlers(SettingsModel& model, const NumberFormat& format, Prompts& prompts,
                               AboutWindowControl& about)
    : m_model(model), m_format(format), m_prompts(prompts), m_about(about)
{
    registerRelabelling();
}

void WindowHandlers::registerRelabelling()
{
    // The coordinate and distance handlers act only when their own button is
    // checked after the change.
    for (const CoordinateTitles& titles : kCoordinateTitles) {
        m_model.setChangeHandler(titles.button, [this, &titles] {
            if (!m_model.isChecked(titles.button))
                return;
            for (std::size_t i = 0; i < kCoordinateLabels.size(); ++i)
                m_model.setLabelText(kCoordinateLabels[i], QString::fromUtf16(titles.texts[i]));
        });
    }
    for (const DistanceTitle& title : kDistanceTitles) {
        m_model.setChangeHandler(title.button, [this, &title] {
            if (m_model.isChecked(title.button))
                m_model.setLabelText(label("Lb_Dist"), QString::fromUtf16(title.text));
        });
    }
    // The custom table's handlers act on every change, checked or unchecked,
    // so leaving a custom method writes its own titles again.
    for (const CustomTableTitles& titles : kCustomTableTitles) {
        m_model.setChangeHandler(titles.button, [this, &titles] {
            m_model.setLabelText(label("Lb_CustomColor_RangeLow"), QString::fromUtf16(titles.low));
            m_model.setLabelText(label("Lb_CustomColor_RangeHigh"), QString::fromUtf16(titles.high));
            m_model.setLabelText(label("Lb_CustomColorTitle"), QString::fromUtf16(titles.title));
        });
    }
}

bool WindowHandlers::guarded(const std::function<void()>& handler)
{
    const std::optional<Failure> failure = catchFailure(handler);
    if (failure)
        m_prompts.showError(failure->text, failure->details);
    return !failure;
}

void WindowHandlers::enterInputFile()
{
    guarded([this] {
        const std::optional<QString> chosen =
            m_prompts.openFileName(QStringLiteral("Text files (*.txt)"), QDir::currentPath());
        if (chosen)
            choose(*chosen);
    });
}

void WindowHandlers::openTable(const QString& path)
{
    guarded([this, &path] { choose(path); });
}

void WindowHandlers::choose(const QString& path)
{
    chooseTable(m_model, path);
    if (m_tableChosen)
        m_tableChosen();
}

void WindowHandlers::saveDataDescription()
{
    guarded([this] {
        if (!m_model.text(setting("Ed_EnterInputFile")).isEmpty())
            WriteDataFileDescription(m_model);
    });
}

void WindowHandlers::toggleAbout()
{
    m_about.setAboutShown(!m_about.isAboutShown());
}

void WindowHandlers::start()
{
    guarded([this] { RunImport(m_model, m_format); });
}

bool WindowHandlers::close()
{
    return guarded([this] {
        if (!m_model.text(setting("Ed_EnterInputFile")).isEmpty())
            WriteDataFileDescription(m_model);
    });
}

} // namespace astrolathe
