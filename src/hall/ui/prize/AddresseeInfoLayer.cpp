/*
 * Collects a receiver and sends it with an exchange or a claim. The three pickers form a chain:
 * choosing a province fills the cities, choosing a city fills the districts, and each choice
 * clears what lies below it. The labels hold the chosen names, and save() reads them together with
 * the edit boxes. In exchange mode the form closes as soon as the request is sent; in claim mode,
 * which showWithPrize() turns on, it waits for onClaimed().
 */
#include "hall/ui/prize/AddresseeInfoLayer.h"

#include "base/Text.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/widget/Widgets.h"
#include "hall/config/ClientString.h"
#include "hall/core/VqApiRequest.h"
#include "hall/mgrs/AudioMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/account/AccountChecks.h"
#include "hall/ui/common/ToastLayer.h"
#include "hall/ui/prize/PrizeLook.h"
#include "host/Myself.h"

namespace veruvu {

using namespace HallEventType;

namespace {

/// On iOS the form rises while a low box has the keyboard.
constexpr double kAddressLift = 50;
constexpr double kPhoneLift = 30;

// Keeps the order of the places, because a picker reports only an index and the choose methods
// look it up in the same list.
template <class Place>
std::vector<std::string> namesOf(const std::vector<Place>& places) {
    std::vector<std::string> names;
    names.reserve(places.size());
    for (const auto& place : places)
        names.push_back(place.Name);
    return names;
}

/// The provinces of the first country; none when the file holds no country.
const std::vector<GeographyProvince>& provinces() {
    static const std::vector<GeographyProvince> kNone;
    const auto& countries = theConfigMgr->getGeographyJson();
    return countries.empty() ? kNone : countries.front().Provinces;
}

} // namespace

void AddresseeInfoLayer::showWithPrize() {
    _claimMode = true;
    theHallEventMgr->registerUiHandler(EVENT_PRIZE_ECHANGE, *this,
                                       [this](const ApiAnswer<Envelope>& answer) { onClaimed(answer); });
}

void AddresseeInfoLayer::onCreate() {
    auto& ui = loadLayout(kLayout);
    _panel = &ui.find("bg_img");
    _addressText = &ui.find<Label>("address_text");
    // Kept before showAddress() can overwrite the label, and needed by placeEditBoxes() just
    // below.
    _addressPlaceholder = _addressText->text();
    _province = &ui.find<Label>("provinces_text");
    _city = &ui.find<Label>("cities_text");
    _district = &ui.find<Label>("districts_text");
    placeEditBoxes();
    wirePickers();
    // The layout's sample texts must go first, since showChoiceHints() takes a non-empty label for
    // a made choice.
    for (auto* label : {_province, _city, _district})
        label->setText("");
    showChoiceHints();
    _addressText->onTap([this] { beginAddress(); });
    // The whole field answers, not only the text in it, which may be a short placeholder.
    ui.find<Widget>("address_img").onTap([this] { beginAddress(); });
    ui.find<Button>("save_btn").onTap([this] { save(); });
    ui.find<Button>("close_btn").onTap([this] { onClose(); });
}

void AddresseeInfoLayer::placeEditBoxes() {
    _name = &find<EditBox>("name_textfield");
    _phone = &find<EditBox>("phone_textfield");
    _address = &find<EditBox>("address_textfield");
    _phone->setMaxLength(kPhoneLength);
    _phone->setNumeric(true);
    _address->setPlaceholder(_addressPlaceholder, kPlaceholderColor);
    _address->setVisible(false);
    // The end of typing blocks closing for one tap, the one that took the focus away; see
    // onTouchEnded().
    for (auto* box : {_name, _phone, _address})
        box->onEdit([this](EditEvent event) {
            if (event == EditEvent::Ended)
                _mayClose = false;
        });
    // Label and edit box take turns: the label shows the address at rest, and the box appears only
    // for typing.
    _address->onEdit([this](EditEvent event) {
        if (event == EditEvent::Began)
            _addressText->setVisible(false);
        else if (event == EditEvent::Ended)
            endAddress();
    });
    liftWhileEditing(*_address, *_panel, kAddressLift);
    liftWhileEditing(*_phone, *_panel, kPhoneLift);
}

void AddresseeInfoLayer::wirePickers() {
    // Built in place and never moved, because the rows' tap handlers hold the picker's own
    // address.
    _provinces.emplace(find<ScrollView>("provinces_scrolllView"),
                       [this](std::size_t i) { chooseProvince(i); });
    _cities.emplace(find<ScrollView>("cities_scrolllView"), [this](std::size_t i) { chooseCity(i); });
    _districts.emplace(find<ScrollView>("districts_scrolllView"), [this](std::size_t index) {
        // Districts can be picked only under a city chosen in this opening; the index is checked
        // against that city's current list.
        if (!_chosenCity || index >= _chosenCity->Districts.size())
            return;
        _district->setText(_chosenCity->Districts[index].Name);
        _districts->setOpen(false);
        showChoiceHints();
    });
    // Only the provinces are filled here; the lower lists stay empty until a choice above them is
    // made.
    _provinces->fill(namesOf(provinces()));
    const std::pair<std::string_view, AddressPicker*> toggles[] = {
        {"provinces", &*_provinces}, {"cities", &*_cities}, {"districts", &*_districts}};
    for (const auto& [prefix, picker] : toggles)
        for (const auto* suffix : {"_img", "_btn"})
            find<Widget>(std::string(prefix) + suffix).onTap([this, picker = picker] {
                togglePicker(*picker);
            });
}

void AddresseeInfoLayer::showChoiceHints() {
    const std::pair<Label*, std::string_view> hints[] = {
        {_province, "provinces_hint"}, {_city, "cities_hint"}, {_district, "districts_hint"}};
    for (const auto& [choice, hint] : hints)
        find(hint).setVisible(choice->text().empty());
}

void AddresseeInfoLayer::togglePicker(AddressPicker& picker) {
    // Read before all pickers are closed; otherwise a tap on an open picker's button would open it
    // again. At most one picker is open afterwards.
    const bool open = !picker.isOpen();
    for (auto* each : {&*_provinces, &*_cities, &*_districts})
        each->setOpen(false);
    picker.setOpen(open);
}

void AddresseeInfoLayer::chooseProvince(std::size_t index) {
    if (index >= provinces().size())
        return;
    // Points into the configuration's list, which therefore has to stay in place while the form is
    // open.
    _chosenProvince = &provinces()[index];
    // The old city belongs to another province, so its districts must no longer be selectable.
    // Choosing the same province again clears city and district too.
    _chosenCity = nullptr;
    _province->setText(_chosenProvince->Name);
    _provinces->setOpen(false);
    _cities->fill(namesOf(_chosenProvince->Cities));
    _city->setText("");
    _districts->clear();
    _district->setText("");
    showChoiceHints();
}

void AddresseeInfoLayer::chooseCity(std::size_t index) {
    if (!_chosenProvince || index >= _chosenProvince->Cities.size())
        return;
    _chosenCity = &_chosenProvince->Cities[index];
    _city->setText(_chosenCity->Name);
    _cities->setOpen(false);
    _districts->fill(namesOf(_chosenCity->Districts));
    _district->setText("");
    showChoiceHints();
}

void AddresseeInfoLayer::onEnter() {
    showEnterAnimation(*_panel);
}

void AddresseeInfoLayer::onEnterTransitionFinish() {
    // Loaded before fillFromRemembered() looks for the account's receiver.
    theConfigMgr->loadUserConfigValue();
    fillFromRemembered();
}

void AddresseeInfoLayer::fillFromRemembered() {
    const auto& remembered = theConfigMgr->user().addressees;
    const auto found = remembered.find(theMyself->GetId());
    if (found != remembered.end()) {
        const auto& receiver = found->second;
        _address->setText(receiver.address);
        _name->setText(receiver.name);
        _phone->setText(receiver.phone);
        // Remembered places are set as text only. No province or city counts as chosen, so the
        // city list stays empty until a province is tapped, yet the form can be saved as it
        // stands.
        _province->setText(receiver.province);
        _city->setText(receiver.city);
        _district->setText(receiver.district);
        showAddress(receiver.address);
    } else {
        showAddress("");
    }
    showChoiceHints();
}

void AddresseeInfoLayer::beginAddress() {
    // Made visible before it is given the focus, since it is hidden at rest.
    _address->setVisible(true);
    theDirector->input().setFocus(_address);
}

void AddresseeInfoLayer::endAddress() {
    _address->setVisible(false);
    showAddress(_address->text());
}

// An empty address shows the placeholder in its own colour. The label never feeds save(), which
// reads the edit box, so the placeholder is not sent as an address.
void AddresseeInfoLayer::showAddress(std::string_view text) {
    const bool empty = text.empty();
    _addressText->setText(empty ? std::string_view(_addressPlaceholder) : text);
    _addressText->setTextColor(empty ? kPlaceholderColor : kInkColor);
    _addressText->setVisible(true);
}

void AddresseeInfoLayer::onExit() {
    theHallEventMgr->removeUiHandler(*this);
    // The templates were taken out of their lists, so the pickers' own references are let go here.
    _provinces->release();
    _cities->release();
    _districts->release();
}

void AddresseeInfoLayer::onClose() {
    theAudioMgr->playClick();
    // Removed already now and not only in onExit(), so that an answer arriving during the closing
    // animation is not handled.
    theHallEventMgr->removeUiHandler(*this);
    _waiting.hide();
    runCloseAnimationAndRemove(*_panel);
}

// An open picker takes the tap first: outside its list the tap closes just the picker, inside it
// nothing more happens. Next comes the tap that ended typing, which only sets _mayClose again. So
// tapping outside the panel while typing a name ends the typing, and a second tap closes the form.
void AddresseeInfoLayer::onTouchEnded(const Touch& touch) {
    for (auto* picker : {&*_provinces, &*_cities, &*_districts})
        if (picker->isOpen()) {
            if (!picker->contains(touch.location)) {
                picker->setOpen(false);
                _mayClose = true;
            }
            return;
        }
    if (!_mayClose) {
        _mayClose = true;
        return;
    }
    if (!_panel->containsWorldPoint(touch.location))
        onClose();
}

void AddresseeInfoLayer::save() {
    theAudioMgr->playClick();
    if (!_id)
        return;
    const AddresseeDetail receiver{.address = _address->text(),
                                   .name = _name->text(),
                                   .phone = _phone->text(),
                                   .province = _province->text(),
                                   .city = _city->text(),
                                   .district = _district->text()};
    if (receiver.name.empty() || receiver.phone.empty() || receiverAddress(receiver).empty())
        return ToastLayer::show(ClientString::STRING_INFOR_INCOMPLETE);
    // The box takes no more than eleven characters, so only shorter numbers have to be refused:
    // ten digits fail, eleven pass.
    if (characters(receiver.phone).size() < kPhoneLength)
        return ToastLayer::show(ClientString::STRING_WRONG_MOBILE_NUMBER);
    // Remembered before the request goes out, so a failed claim does not cost the player the typed
    // data. An earlier receiver of the same account is replaced.
    theConfigMgr->user().addressees.insert_or_assign(theMyself->GetId(), receiver);
    const PrizeReceiver sent{receiverAddress(receiver), receiver.name, receiver.phone};
    if (!_claimMode) {
        theVqApiRequest->requestAwardTicket2(*_id, 1, sent);
        return onClose();
    }
    // The form stays open in claim mode, because its own handler has to hear the answer.
    _waiting.show(*_panel);
    theVqApiRequest->requestPrizeExchange(*_id, sent);
}

void AddresseeInfoLayer::onClaimed(const ApiAnswer<Envelope>& answer) {
    _waiting.hide();
    theHallEventMgr->sendUiHandler(EVENT_EXCHANGE_PRIZE_SUCCEED);
    // Only the server's yes is a success; an answer without data is none.
    if (answer.succeeded())
        ToastLayer::show(ClientString::STRING_EXCHANGE_SUCCEED);
    else
        ToastLayer::show(answer.messageOr(ClientString::STRING_REQUEST_AWARD_FAID));
    // Closes after a refusal as well; another try starts from a new form, filled from the
    // remembered receiver.
    onClose();
}

} // namespace veruvu
