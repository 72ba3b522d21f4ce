#pragma once
// Base of every modal dialog T whose content is a TH: `Show(content)` fills the dialog through
// `OnShow` and activates it, `Hide()` deactivates it. While any dialog is shown, clicks behind it
// are blocked: by the battle HUD where the scene has one, else by the dialog's own
// `blockingBoard`. Sounds under a dialog keep playing while the game's audio is paused, and its
// animations start over each time it is shown.
#include "engine/core/Core.h"
#include "game/rules/BaseWidget.h"
#include "game/screens/DialogBlocking.h"

namespace vorn::game {

// The content of dialogs that have none.
struct NoContent {};

template <class T, class TH>
class BaseDialog : public BaseWidget<T> {
public:
    using Content = TH;

    Ref<Object> blockingBoard;

    static void Show(const TH& content = TH{}) {
        T* instance = BaseWidget<T>::Current();
        if (!instance) {
            Log::Warn(std::string("no ") + T::StaticType().name + " in the loaded scenes");
            return;
        }
        // Filled before it shows, so its first shown frame already has the content.
        static_cast<BaseDialog*>(instance)->OnShow(content);
        instance->Owner().SetActive(true);
    }
    static void Hide() {
        if (T* instance = BaseWidget<T>::Current()) instance->Owner().SetActive(false);
    }

    void VisitFields(FieldVisitor& v) override {
        Component::VisitFields(v);
        v.Field("blockingBoard", blockingBoard);
    }
    void OnEnable() override { DialogBlocking::OnDialogShown(*this, blockingBoard.Get()); }
    void OnDisable() override { DialogBlocking::OnDialogHidden(*this, blockingBoard.Get()); }

protected:
    virtual void OnShow(const TH& /*content*/) {}
};

}  // namespace vorn::game
