// Corvalle Lyrabel — the thirteen windows, built once at start-up.
#pragma once

#include "meaning/meanings.h"
#include "ui/window/pagewindow.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace app {

class WindowSet {
public:
    // Creates every window in order, the lesson window first, all hidden,
    // and wires the lesson book's buttons and every "Print" button.
    // AsNeeded builds the lesson book's first page alone, so that the
    // program appears sooner, and every other page and worksheet when first
    // shown or read (PageWindow::element(), complete()): what a learner
    // never opens costs nothing.
    enum class Start { Complete, AsNeeded };
    explicit WindowSet(Start start = Start::Complete);
    ~WindowSet();

    ui::PageWindow* lessonBook() const { return windows_.front().get(); }
    // By instance name ("mcmc"); nullptr if there is none.
    ui::PageWindow* window(std::string_view instance) const;
    const std::vector<std::unique_ptr<ui::PageWindow>>& windows() const { return windows_; }
    // The twelve worksheet windows in the lesson book's order of pages
    // (Beat, Treble, Bass, ... Chord Workpage, Scale): the order they print in.
    std::vector<ui::PageWindow*> worksheetsInBookOrder() const;
    // What every window means now, declared with it and kept current.
    meaning::Meanings& meanings() const { return *meanings_; }

private:
    std::unique_ptr<meaning::Meanings> meanings_;  // outlives the windows
    std::vector<std::unique_ptr<ui::PageWindow>> windows_;
};

// The design of the window with this instance name, as the book has it.
std::optional<ui::WindowDef> definitionOf(std::string_view instance);
// The same with what it means.
std::optional<meaning::Declared> declarationOf(std::string_view instance);

// Instance names of the windows in creation order.
std::vector<std::string_view> instanceNames();

}  // namespace app
