#pragma once
// Binds the Text on its object to a table of lines: the game sets only the line id and the text
// shows that line in the current language, again whenever the language changes.
//
//   auto& line = obj.Add<LocalizedText>("buffs");
//   line.SetLine("3");            // shows and refreshes
#include <string>

#include "platform/core/component.h"

namespace hf {

class LocalizedText : public Component {
public:
    explicit LocalizedText(std::string tableName = {}, std::string id = {})
        : table(std::move(tableName)), lineId(std::move(id)) {}

    std::string table;
    std::string lineId;
    // Shows only what follows the line's first line: a description whose first line repeats
    // the name already shown beside it.
    bool afterFirstLine = false;

    // Sets the line id and shows it.
    void SetLine(std::string id);
    // Shows the current line in the current language.
    void RefreshString();
    // The text the line has in the current language.
    std::string Resolve() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ForgetLocalization() { bound_ = false; }

private:
    bool bound_ = false;
};

}  // namespace hf
