#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

#include <typeinfo>

namespace veruvu::vaz {

/// The base of every table layer whose widgets come from a layout file. It builds a layer in a fixed
/// order: `onInit`, the layout, `onMemberAsigned`, `onLinkBtnCallBack`, `onNodeLoaded`; and it subscribes
/// the layer to named events only while the layer is in the running scene (`registEvent` at each entry).
class LayoutLayerBase : public Layer {
protected:
    /// Names the layout file of the class that calls it, from its constructor or from `onInit`. A class
    /// that derives from another layer class must name its own: the base class's file is not inherited.
    void setResourceFilename(std::string path) {
        _resourceFilename = std::move(path);
        _resourceOwner = &typeid(*this);
    }

    /// Before the layout exists: fetch the data the layer needs; the layout may still be chosen here.
    virtual void onInit();
    /// After the layout is loaded: look the widgets up by name.
    virtual void onMemberAsigned() {}
    /// Attach the widgets' handlers.
    virtual void onLinkBtnCallBack() {}
    /// The first filling of the widgets.
    virtual void onNodeLoaded() {}
    /// Each time the layer enters the running scene; listeners end on their own when it leaves.
    virtual void registEvent() {}
    virtual void unregistEvent() {}

    void onEnter() override { registEvent(); }
    void onExit() override { unregistEvent(); }

    /// Empty for a class that names no layout file.
    Layout* m_rootNode = nullptr;

private:
    void onCreate() final;
    void loadNode();

    std::string _resourceFilename;
    const std::type_info* _resourceOwner = nullptr;
};

} // namespace veruvu::vaz
