#include "hall/ui/message/MessageScreens.h"

#include "hall/controller/LayerNames.h"
#include "hall/controller/Openers.h"
#include "hall/ui/message/MessageLayer.h"
#include "hall/ui/message/PlazaMessageLayer.h"
#include "hall/ui/message/TrumpetLayer.h"

namespace veruvu {

void registerMessageScreens() {
    auto& openers = *theScreenOpeners;
    openers.plazaMessageLayer = [] { return make<PlazaMessageLayer>(); };
    openers.registerLayer(layerName::kMessage, [] { return make<MessageLayer>(); });
    openers.registerLayer("TrumpetLayer", [] { return make<TrumpetLayer>(); });
    // The horn's module keeps the name by which its openers have always loaded it.
    openers.registerLayer("PlazaMeaasgeLayer", [] { return make<PlazaMessageLayer>(); });
}

} // namespace veruvu
