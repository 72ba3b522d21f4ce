/*
 * Turns the cause of a failed write into the text shown for it. Every path returns a text, so a
 * caller needs no fallback of its own.
 */
#include "game/rules/profiles/SaveCauseText.h"

#include "game/rules/text/GameText.h"
#include "game/rules/text/TextKeys.h"

namespace vorn::game {

std::string SaveCauseText(WriteCause cause) {
    switch (cause) {
        case WriteCause::NoSpace:
            return GameText::Get(texts::kSaveCauseNoSpace);
        case WriteCause::Permission:
            return GameText::Get(texts::kSaveCausePermission);
        case WriteCause::ReadOnly:
            return GameText::Get(texts::kSaveCauseReadOnly);
        case WriteCause::InTheWay:
            return GameText::Get(texts::kSaveCauseInTheWay);
        case WriteCause::LinkRefused:
            return GameText::Get(texts::kSaveCauseLinkRefused);
        case WriteCause::Device:
            return GameText::Get(texts::kSaveCauseDevice);
        // Without a default label a compiler can warn about a new cause that has no case here.
        case WriteCause::None:
        case WriteCause::Other:
            break;
    }
    return GameText::Get(texts::kSaveCauseOther);
}

}  // namespace vorn::game
