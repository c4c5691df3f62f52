#pragma once

#include "settings/ColorNames.h"
#include "settings/LabelsList.h"
#include "settings/SettingsList.h"

#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace astrolathe {

// The current values of the import settings and of the labels that runs
// and handlers write. The window's widgets are views of this model; every
// reader reads it at the moment it needs a value.
//
// Radio buttons follow the group rule of the window: checking a member marks
// it, unchecks the member checked before it (running that member's change
// handler) and then runs its own handler; unchecking runs only its own handler
// and checks no other member, so a group can be left with none checked.
// Setting the state a button already has runs nothing.
// The names and texts of the lists above as QStrings.
QString toQString(std::string_view text);

class SettingsModel {
public:
    using ChangeHandler = std::function<void()>;
    using SettingObserver = std::function<void(SettingId)>;
    using LabelObserver = std::function<void(LabelId)>;

    SettingsModel();

    const QString& text(SettingId id) const;
    void setText(SettingId id, const QString& text);

    bool isChecked(SettingId id) const;
    void setChecked(SettingId id, bool checked);

    // The selected entry of a colour combo box; an index outside the colour-name
    // list selects entry 0, "none".
    int index(SettingId id) const;
    void setIndex(SettingId id, int index);
    // The text of the selected entry.
    QString colorName(SettingId id) const;

    const QString& labelText(LabelId id) const;
    void setLabelText(LabelId id, const QString& text);

    // The handler run on every change of a radio button's checked state.
    void setChangeHandler(SettingId id, ChangeHandler handler);

    // Observers hear of every change of a value or a label text, after it is made.
    void addSettingObserver(SettingObserver observer);
    void addLabelObserver(LabelObserver observer);

    static std::optional<SettingId> findSetting(QStringView name);

private:
    struct Value {
        QString text;
        bool checked = false;
        int index = 0;
    };

    void markChecked(SettingId id, bool checked);
    void runHandler(SettingId id) const;
    void notify(SettingId id) const;

    std::vector<Value> m_values;
    std::vector<ChangeHandler> m_handlers;
    std::vector<QString> m_labels;
    std::vector<SettingObserver> m_settingObservers;
    std::vector<LabelObserver> m_labelObservers;
};

} // namespace astrolathe
