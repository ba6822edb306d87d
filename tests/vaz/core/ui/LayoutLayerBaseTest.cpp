/*
 * Builds layers from layout files and checks the order of their hooks, when they hear events and
 * which layout they get. SampleLayer records its hooks and scores, and two classes derived from it
 * vary how the layout is named. Building runs from onInit to onNodeLoaded inside make, while
 * registEvent waits until the layer enters a scene.
 */
#include "vaz/core/ui/LayoutLayerBase.h"

#include "engine/widget/Widgets.h"
#include "gallery/Gallery.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

namespace veruvu::vaz {

namespace {

constexpr NamedEvent<int> kScoreChanged{"E_SCORE_CHANGED"};

/// A layer that names its layout in its constructor and writes down every hook as it runs.
class SampleLayer : public LayoutLayerBase {
public:
    SampleLayer() { setResourceFilename("ui/showcase/vaz_layer"); }

    std::vector<std::string> hooks;
    std::vector<int> scores;
    Button* _btn_close = nullptr;
    int closes = 0;

    Layout* root() const { return m_rootNode; }

protected:
    // The root is built after this hook, so the plain "onInit" is the entry expected.
    void onInit() override { hooks.push_back(m_rootNode ? "onInit with a root" : "onInit"); }
    void onMemberAsigned() override {
        hooks.push_back("onMemberAsigned");
        // Without a root or an img_bg the button stays null, and onLinkBtnCallBack then links
        // nothing.
        if (Node* background = m_rootNode ? m_rootNode->seek("img_bg") : nullptr)
            _btn_close = &background->find<Button>("btn_close");
    }
    void onLinkBtnCallBack() override {
        hooks.push_back("onLinkBtnCallBack");
        if (_btn_close)
            _btn_close->onTap([this] { ++closes; });
    }
    void onNodeLoaded() override { hooks.push_back("onNodeLoaded"); }
    void registEvent() override {
        hooks.push_back("registEvent");
        // Runs at each entry to the stage. Listening ends when the layer leaves, otherwise a
        // second entry would record a score twice.
        listen(kScoreChanged, [this](int score) { scores.push_back(score); });
    }
};

/// Derives from a layer class and names no layout of its own.
class DerivedWithoutLayout final : public SampleLayer {};

/// Chooses its layout when it is initialised.
class ChoosingLayer final : public SampleLayer {
    // Replaces the name set by the base constructor, which works because the layout is read after
    // onInit.
    void onInit() override { setResourceFilename("ui/showcase/vaz_layer_five"); }
};

class LayoutLayerBaseTest : public ::testing::Test {
protected:
    testing::Driver driver{{.extraResourceFolders = {gallery::showcaseFolder()}}};
};

TEST_F(LayoutLayerBaseTest, BuildsInAFixedOrderAndHearsEventsOnlyOnStage) {
    auto layer = make<SampleLayer>();
    EXPECT_EQ(layer->hooks,
              (std::vector<std::string>{"onInit", "onMemberAsigned", "onLinkBtnCallBack", "onNodeLoaded"}));
    ASSERT_TRUE(layer->root());
    EXPECT_EQ(layer->root()->size(), theDirector->screenSize());

    theDirector->runningScene().addChild(layer);
    driver.settle();
    driver.tap("btn_close");
    EXPECT_EQ(layer->closes, 1);
    theDirector->post(kScoreChanged, 7);

    // The local pointer keeps the layer alive while it is off the stage, where score 8 goes
    // unheard.
    layer->removeFromParent();
    theDirector->post(kScoreChanged, 8);
    theDirector->runningScene().addChild(layer);
    theDirector->post(kScoreChanged, 9);
    EXPECT_EQ(layer->scores, (std::vector{7, 9}));
    EXPECT_EQ(std::ranges::count(layer->hooks, "registEvent"), 2);
}

TEST_F(LayoutLayerBaseTest, ADerivedClassDoesNotInheritItsBaseClassLayout) {
    // Announced before the layer is made, because the error is logged during construction.
    driver.log().expectError("names no layout file of its own");
    auto layer = make<DerivedWithoutLayout>();
    EXPECT_EQ(layer->root(), nullptr);
    EXPECT_EQ(layer->hooks.back(), "onNodeLoaded"); // the hooks still run
    EXPECT_TRUE(driver.log().takeUnexpectedErrors().empty());
}

TEST_F(LayoutLayerBaseTest, ALayoutChosenInOnInitIsBuilt) {
    auto layer = make<ChoosingLayer>();
    ASSERT_TRUE(layer->root());
    EXPECT_TRUE(layer->root()->seek("txt_five"));
    EXPECT_FALSE(layer->root()->seek("btn_close"));
}

} // namespace

} // namespace veruvu::vaz
