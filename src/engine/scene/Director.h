#pragma once

#include "base/Service.h"
#include "engine/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Layer.h"

namespace veruvu {

inline constexpr Size kDesignSize{1364, 768};

/// How a new scene comes in: it slides over the old one from a side, or without seconds is there at once.
struct Transition {
    double seconds = 0;
    /// Where it starts, in screens: {1, 0} is the right.
    Vec2 from{1, 0};
};

/// Owns the running scene and steps it from frame to frame.
class Director {
public:
    /// The design height, and the width that the window's shape gives.
    Size screenSize() const { return _screenSize; }
    void setScreenSize(Size size);

    /// The scene that new layers belong on. From `replaceScene` on that is the new scene, even before it
    /// enters.
    Scene& runningScene() const { return _next ? *_next : *_scene; }
    /// Takes effect before the next frame, so it may be called from anywhere.
    void replaceScene(std::shared_ptr<Scene> scene, Transition transition = {});
    /// What stays in front of every scene, across replacements.
    Layer& overlay() const { return *_overlay; }

    Input& input() { return _input; }

    /// Calls, at once, every node on the stage that listens to the event.
    template <class... Payload>
    void post(NamedEvent<Payload...> event, PayloadOf<Payload>... payload) {
        dispatch(event.name, [&](const EventHandler& handler) { handler.call<Payload...>(payload...); });
    }

    /// Puts an empty scene on the stage.
    void start();
    /// Takes everything off the stage, while the services that exit hooks use still exist.
    void stop();
    /// Runs one frame: timers, actions, a due scene replacement, then the release of removed nodes.
    void advance(double seconds);
    /// How long nothing will change unless input or an answer comes.
    double idleTime();

    DrawOrder drawOrder() const;
    /// Paints a node as it stands on the screen, with nothing else, into a picture of the whole screen.
    ImagePtr snapshot(Node& node, double density = 1) const;

    void keepUntilFrameEnd(NodePtr node) { _removed.push_back(std::move(node)); }

private:
    void forEachOnStage(const std::function<void(Node&)>& visit) const;
    /// The nodes on the stage as they are drawn, back to front, each with how much of it can be seen: a
    /// hidden node, or one under an opaque layer that covers the screen, not at all, and one under a layer
    /// that hides the screen, as a dialog's dimming, faintly.
    std::vector<std::pair<Node*, Sight>> nodesInSight() const;
    std::vector<NodePtr> nodesOnStage() const;
    void dispatch(std::string_view name, const std::function<void(const EventHandler&)>& call) const;
    void enterNextScene();
    void finishTransition();
    void dismiss(std::shared_ptr<Scene>& scene);

    Size _screenSize = kDesignSize;
    std::shared_ptr<Scene> _scene;
    /// The old scene, while a transition shows both.
    std::shared_ptr<Scene> _leaving;
    std::shared_ptr<Scene> _next;
    std::shared_ptr<Layer> _overlay;
    Transition _transition;
    std::vector<NodePtr> _removed;
    Input _input;
};

inline Service<Director> theDirector;

/// Makes a layer and adds it to the running scene.
template <class T, class... Args>
T& addToScene(Args&&... args) {
    return theDirector->runningScene().add<T>(std::forward<Args>(args)...);
}

} // namespace veruvu
