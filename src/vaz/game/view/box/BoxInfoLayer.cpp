/*
 * Shows a private table's code and round counter in two atlas labels. onInit fetches the data
 * centre and onMemberAsigned binds the labels; refresh needs both. After loading, the frame, table
 * and game-start events rewrite the labels from the current data.
 */
#include "vaz/game/view/box/BoxInfoLayer.h"

#include "engine/widget/AtlasLabel.h"
#include "host/Plaza.h"
#include "vaz/core/control/EventModule.h"
#include "vaz/game/view/TableView.h"

namespace veruvu::vaz {

BoxInfoLayer::BoxInfoLayer() {
    setResourceFilename(TableView::viewLayout("box/BoxInfoLayer"));
}

void BoxInfoLayer::onInit() {
    _data = &TableView::data();
}

void BoxInfoLayer::onMemberAsigned() {
    auto& info = m_rootNode->find("node_roominfo");
    _atlas_room_id = &info.find<AtlasLabel>("atlas_room_id");
    _atlas_room_round = &info.find<AtlasLabel>("atlas_room_round");
}

void BoxInfoLayer::onNodeLoaded() {
    // refresh has to come second: reset writes placeholders, which would otherwise stay until the
    // next event.
    reset();
    refresh();
}

void BoxInfoLayer::registEvent() {
    EventModule::addEvent(EventDefine::E_FRAME_INIT, this, [this] {
        reset();
        refresh();
    });
    EventModule::addEvent(EventDefine::E_TABLE_UPDATE, this, &BoxInfoLayer::refresh);
    EventModule::addEvent(GameEvent::E_GAME_START, this, &BoxInfoLayer::refresh);
}

void BoxInfoLayer::reset() {
    _atlas_room_id->setText(kNoCode);
    _atlas_room_round->setText(kNoRound);
}

// With a minimum of 8 rounds, round 3 reads 3/8 and round 9 reads 9/9. Without a plaza controller
// the code label gets 0.
void BoxInfoLayer::refresh() {
    _atlas_room_id->setNumber(thePlazaController ? thePlazaController->getBoxId() : 0);
    const int current = _data->getClient().frame().GetCurrentRound();
    // A table that plays beyond its count never shows a round above the total.
    _atlas_room_round->setText(fmt::format("{}/{}", current, std::max(_data->getMinRound(), current)));
}

} // namespace veruvu::vaz
