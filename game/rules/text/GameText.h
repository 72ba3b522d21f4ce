#pragma once
// The one way game code gets a text to show: by a key declared in TextKeys.h, from the current
// runtime's string table.
//
//   label->SetText(GameText::Get(texts::kDialogOk));
//   title->SetText(GameText::Format(texts::kHudYourHouse, playerName));
#include <string>
#include <string_view>

#include "game/rules/text/TextFormat.h"
#include "game/rules/text/TextKeys.h"

namespace vorn::game {

class GameText {
public:
    // The key's text. A key the table lacks shows as the key itself (reported once); so does
    // every key when no runtime runs.
    static std::string Get(const TextKey<0>& key) { return Lookup(key.Id()); }

    // The key's text with the values in its placeholders, {0} the first.
    template <int N, class... Values>
    static std::string Format(const TextKey<N>& key, const Values&... values) {
        static_assert(N > 0 && sizeof...(Values) == N, "a key takes exactly the values its text shows");
        const std::string_view list[] = {std::string_view(values)...};
        return FillPlaceholders(Lookup(key.Id()), list);
    }

private:
    static std::string Lookup(std::string_view id);
};

}  // namespace vorn::game
