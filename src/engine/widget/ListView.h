#pragma once

#include "engine/widget/ScrollView.h"

namespace veruvu {

/// A scroll view that lines its children up as items.
class ListView : public ScrollView {
public:
    void setItemsMargin(double margin) { _margin = margin; }
    double itemsMargin() const { return _margin; }
    void setItemsAlign(Align across) { _across = across; }

    /// Takes a node out of its layout to serve as the pattern of new items.
    void setItemModel(Node& model);
    /// Appends a visible copy of the model.
    Widget& pushBackDefaultItem() { return insertItem(_model->clone<Widget>(), itemCount()); }
    template <class T>
    T& insertItem(std::shared_ptr<T> item, int index) {
        insertAt(item, index);
        return *item;
    }

    int itemCount() const { return static_cast<int>(children().size()); }
    Node& item(int index) const { return *children().at(index); }
    /// An index beyond the items goes to the nearest one.
    void jumpToItem(int index);

    void arrange() override;

protected:
    NodePtr copy() const override { return std::make_shared<ListView>(*this); }

private:
    void insertAt(const NodePtr& item, int index);

    NodePtr _model;
    double _margin = 0;
    Align _across = Align::Centre;
};

/// A row of pages as large as the view, which always comes to rest on one of them.
class PageView final : public ListView {
public:
    PageView();

    int currentPage() const;
    void jumpToPage(int page) { jumpTo(page * along(size())); }
    void scrollToPage(int page);
    /// Called when the view has come to rest.
    void onPageTurned(std::function<void(int page)> handler) { _onPageTurned = std::move(handler); }
    /// Called with true when a finger comes down on the view or on one of its pages, and with false when it
    /// lifts, whether it tapped or dragged.
    void onHeld(std::function<void(bool held)> handler) { _onHeld = std::move(handler); }

    void arrange() override;

private:
    void released(double speed) override;
    bool onWheel(Vec2) override { return false; }
    TouchClaim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void reportHeld(bool held) const;
    NodePtr copy() const override { return std::make_shared<PageView>(*this); }

    std::function<void(int)> _onPageTurned;
    std::function<void(bool)> _onHeld;
};

} // namespace veruvu
