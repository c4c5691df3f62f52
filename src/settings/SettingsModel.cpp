/*
 * Keeps one value record per entry of kSettings and one text per entry of kLabels, each found
 * through the id's index and first filled from the lists' defaults. The setText, setChecked,
 * setIndex and setLabelText setters store a new value only when it differs, then call every
 * setting or label observer in the order they were added. A radio button that gets checked also
 * unchecks any checked member of its group. Change handlers then run, the unchecked member's first
 * and the newly checked button's last. Accessors assert that the setting's kind matches, so text,
 * checked state and combo index each belong to one kind of setting.
 */
#include "settings/SettingsModel.h"

#include <cassert>

namespace astrolathe {

QString toQString(std::string_view text)
{
    // The length is passed explicitly, so the view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each value takes its definition's default text and checked state; the combo index keeps its
// default of 0, the first choice.
SettingsModel::SettingsModel()
    : m_values(kSettings.size()), m_handlers(kSettings.size()), m_labels(kLabels.size())
{
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        m_values[i].text = toQString(kSettings[i].defaultText);
        m_values[i].checked = kSettings[i].defaultChecked;
    }
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        m_labels[i] = toQString(kLabels[i].startText);
}

const QString& SettingsModel::text(SettingId id) const
{
    assert(definition(id).kind == SettingKind::Edit);
    return m_values[id.index].text;
}

void SettingsModel::setText(SettingId id, const QString& text)
{
    assert(definition(id).kind == SettingKind::Edit);
    // An equal text returns before notify, so an observer that writes back the text it was just
    // told of ends the chain here.
    if (m_values[id.index].text == text)
        return;
    m_values[id.index].text = text;
    notify(id);
}

bool SettingsModel::isChecked(SettingId id) const
{
    assert(definition(id).kind == SettingKind::Radio || definition(id).kind == SettingKind::Check);
    return m_values[id.index].checked;
}

void SettingsModel::setChecked(SettingId id, bool checked)
{
    const SettingDef& def = definition(id);
    assert(def.kind == SettingKind::Radio || def.kind == SettingKind::Check);
    if (m_values[id.index].checked == checked)
        return;
    // The new state is stored and observers are told before any other member of the group changes.
    markChecked(id, checked);
    // Check boxes stop here: only radio buttons have groups, and setChangeHandler accepts only
    // radio buttons.
    if (def.kind != SettingKind::Radio)
        return;
    // Suppose A and B share a group and A is checked. setChecked(B, true) marks B, unmarks A, runs
    // A's handler and then B's own.
    if (checked) {
        for (std::size_t i = 0; i < kSettings.size(); ++i) {
            const SettingId other{static_cast<int>(i)};
            if (other != id && kSettings[i].group == def.group && m_values[i].checked) {
                markChecked(other, false);
                runHandler(other);
            }
        }
    }
    // This also runs when a button is unchecked, and then no other member gets checked in its
    // place.
    runHandler(id);
}

int SettingsModel::index(SettingId id) const
{
    assert(definition(id).kind == SettingKind::Combo);
    return m_values[id.index].index;
}

void SettingsModel::setIndex(SettingId id, int index)
{
    assert(definition(id).kind == SettingKind::Combo);
    // An index outside the choices, such as -1 or 99, becomes 0 before the comparison. So
    // setIndex(id, 99) on a box already at 0 changes nothing and notifies nobody.
    if (index < 0 || index >= static_cast<int>(definition(id).choices.size()))
        index = 0;
    if (m_values[id.index].index == index)
        return;
    m_values[id.index].index = index;
    notify(id);
}

QString SettingsModel::colorName(SettingId id) const
{
    // index(id) asserts the Combo kind, and setIndex stores only 0 or an index within choices, so
    // this subscript uses an index that setIndex has checked.
    return toQString(definition(id).choices[static_cast<std::size_t>(index(id))]);
}

const QString& SettingsModel::labelText(LabelId id) const
{
    return m_labels[id.index];
}

void SettingsModel::setLabelText(LabelId id, const QString& text)
{
    // This follows setText: an unchanged text returns early, and a change is stored before the
    // label observers hear of it.
    if (m_labels[id.index] == text)
        return;
    m_labels[id.index] = text;
    for (const LabelObserver& observer : m_labelObservers)
        observer(id);
}

void SettingsModel::setChangeHandler(SettingId id, ChangeHandler handler)
{
    assert(definition(id).kind == SettingKind::Radio);
    // This replaces any earlier handler; an empty function is skipped by runHandler.
    m_handlers[id.index] = std::move(handler);
}

void SettingsModel::addSettingObserver(SettingObserver observer)
{
    m_settingObservers.push_back(std::move(observer));
}

void SettingsModel::addLabelObserver(LabelObserver observer)
{
    m_labelObservers.push_back(std::move(observer));
}

// This is a linear search over the definitions, comparing each name as Latin-1; it is static, so
// it needs no model.
std::optional<SettingId> SettingsModel::findSetting(QStringView name)
{
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        if (name == QLatin1StringView(kSettings[i].name.data(), kSettings[i].name.size()))
            return SettingId{static_cast<int>(i)};
    }
    return std::nullopt;
}

// Stores the new state and notifies, but runs no handler; setChecked decides which handlers run
// and in what order.
void SettingsModel::markChecked(SettingId id, bool checked)
{
    m_values[id.index].checked = checked;
    notify(id);
}

void SettingsModel::runHandler(SettingId id) const
{
    // An empty std::function is skipped, so buttons without a handler can still change state.
    if (m_handlers[id.index])
        m_handlers[id.index]();
}

void SettingsModel::notify(SettingId id) const
{
    // Observers run in the order they were added, after the value is already stored.
    for (const SettingObserver& observer : m_settingObservers)
        observer(id);
}

} // namespace astrolathe
