#pragma once

#include "hall/common/DialogBase.h"
#include "hall/core/ApiAnswer.h"

namespace veruvu {

class EditBox;

/// Edits the motto that the player shows on the activity board. `changed` runs once the centre has taken
/// a new motto, which is then already in the held board.
class RankEditProclaimLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/edit_proclaim_layer";

    explicit RankEditProclaimLayer(Callback changed) : _changed(std::move(changed)) {}

private:
    void onCreate() override;
    void onEnter() override { showEnterAnimation(*_frame); }
    void onClose() override;
    void onKeyBack(KeyEvent& event) override;

    void submit();
    void onAnswer(const std::string& motto, const ApiAnswer<Envelope>& answer);

    Callback _changed;
    Node* _frame = nullptr;
    EditBox* _edit = nullptr;
};

} // namespace veruvu
