#pragma once

#include "hall/common/DialogBase.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/ApiAnswer.h"
#include "hall/ui/prize/AddressPicker.h"
#include "hall/ui/prize/OwnWaiting.h"

namespace veruvu {

class EditBox;
class Label;

/// Who receives a prize that is sent by post: name, mobile number, and an address of province, city and
/// district from three pickers plus a typed detail. It exchanges award tickets for a template with the
/// receiver attached or, after `showWithPrize`, claims a won prize with it, and remembers the receiver for
/// the next time the same account opens it.
class AddresseeInfoLayer final : public DialogBase {
public:
    static constexpr std::string_view kLayout = "ui/ui_3/addressee_info_layer";
    static constexpr Color kInkColor{123, 97, 82};
    static constexpr Color kPlaceholderColor{174, 172, 169};
    static constexpr std::size_t kPhoneLength = 11;

    /// A template id, or a won prize's id in claim mode. Without one the save button does nothing.
    explicit AddresseeInfoLayer(std::optional<int> id) : _id(id) {}

    /// Claims the won prize instead, and hears the claim's answer.
    void showWithPrize();

private:
    void onCreate() override;
    void onEnterTransitionFinish() override;
    void onEnter() override;
    void onExit() override;
    void onTouchEnded(const Touch& touch) override;
    void onClose() override;

    void placeEditBoxes();
    void wirePickers();
    /// Each empty choice shows what it asks for.
    void showChoiceHints();
    void togglePicker(AddressPicker& picker);
    void chooseProvince(std::size_t index);
    void chooseCity(std::size_t index);
    void fillFromRemembered();
    void beginAddress();
    void endAddress();
    void showAddress(std::string_view text);
    void save();
    void onClaimed(const ApiAnswer<Envelope>& answer);

    std::optional<int> _id;
    bool _claimMode = false;
    /// Set while a tap outside may close the form; the tap that ends typing only sets it again.
    bool _mayClose = true;
    std::string _addressPlaceholder;
    Node* _panel = nullptr;
    EditBox* _name = nullptr;
    EditBox* _phone = nullptr;
    EditBox* _address = nullptr;
    Label* _addressText = nullptr;
    Label* _province = nullptr;
    Label* _city = nullptr;
    Label* _district = nullptr;
    std::optional<AddressPicker> _provinces;
    std::optional<AddressPicker> _cities;
    std::optional<AddressPicker> _districts;
    /// The province and city chosen in this opening, which the lower pickers list.
    const GeographyProvince* _chosenProvince = nullptr;
    const GeographyCity* _chosenCity = nullptr;
    OwnWaiting _waiting;
};

} // namespace veruvu
