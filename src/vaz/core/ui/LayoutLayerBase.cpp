#include "vaz/core/ui/LayoutLayerBase.h"

#include "base/Log.h"
#include "engine/scene/Director.h"

namespace veruvu::vaz {

void LayoutLayerBase::onCreate() {
    onInit();
    loadNode();
    onMemberAsigned();
    onLinkBtnCallBack();
    onNodeLoaded();
}

void LayoutLayerBase::onInit() {
    cclog("building the layer {}", typeid(*this).name());
}

void LayoutLayerBase::loadNode() {
    if (m_rootNode) {
        m_rootNode->removeFromParent();
        m_rootNode = nullptr;
    }
    // During a constructor, typeid names the class of that constructor: a file named by a base class's
    // constructor is not taken for the class that derives from it.
    if (_resourceFilename.empty() || !_resourceOwner || *_resourceOwner != typeid(*this))
        return logError("the layer {} names no layout file of its own", typeid(*this).name());
    cclog("loading the layout {}", _resourceFilename);
    auto root = Layout::load(_resourceFilename);
    root->setAnchor({0, 0});
    root->setPosition({0, 0});
    root->setSize(theDirector->screenSize());
    m_rootNode = &addChild(std::move(root));
}

} // namespace veruvu::vaz
