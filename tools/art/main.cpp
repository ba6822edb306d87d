// Renders the catalogues in res/art to PNG files. See docs/art.md.

#include "Manifest.h"
#include "art/ArtKinds.h"
#include "base/Log.h"
#include "engine/core/Desktop.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Textures.h"
#include "engine/scene/Director.h"

#include <set>

using namespace veruvu;

namespace {

using Document = LayoutLoader::Document;

// Moves the node's anchor to its origin, so that its box starts at 0,0 and fills the picture from
// there.
ImagePtr render(Node& node, double density = kArtDensity) {
    node.setAnchor({0, 0});
    DrawOrder order;
    order.add(node);
    return Image::render(order.displayList(), node.size(), density);
}

// Takes the element by value: "path" names the output and is not meant for the loader, but the
// catalogue's own entry must keep it for buildAll and the frame list.
std::shared_ptr<Layout> build(const Document& catalogue, XmlElement picture) {
    picture.attributes.erase("path");
    return theLayoutLoader->build(catalogue, picture);
}

/// The pictures of a <Sheet> in rows, and the frame list that says where each is.
struct Sheet {
    NodePtr canvas = make<Node>();
    std::string frameList;

    // Places pictures left to right in rows. The frame list counts y down from the top while nodes
    // count it up, so each picture hangs by its top left corner at -corner.y until the sheet's
    // height is known.
    Sheet(const Document& catalogue, const XmlElement& element) {
        constexpr double kRowWidth = 1024, kGap = 2;
        Vec2 corner;
        Size used;
        for (const auto& picture : element.children) {
            auto& frame = canvas->addChild(build(catalogue, picture));
            const Size size = frame.size();
            // After a picture 600 wide the corner is at 602, so one of 500 would end at 1102 and
            // starts a new row. used.height is the lowest edge so far, which clears the tallest
            // picture above. A picture wider than a row still gets placed and widens the sheet.
            if (corner.x + size.width > kRowWidth)
                corner = {0, used.height + kGap};
            frame.setAnchor({0, 1});
            frame.setPosition({corner.x, -corner.y});
            const Rect pixels = Transform::scaling(kArtDensity, kArtDensity)(
                Rect{corner.x, corner.y, size.width, size.height});
            // Doubled braces are literal ones: a 100 x 50 picture at corner 102,0 is written as
            // {{204,0},{200,100}}, in pixels.
            frameList += fmt::format(
                "<key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string></dict>\n",
                picture.attribute("path"), pixels.x, pixels.y, pixels.width, pixels.height);
            used = {std::max(used.width, corner.x + size.width),
                    std::max(used.height, corner.y + size.height)};
            corner.x += size.width + kGap;
        }
        canvas->setSize(used);
        // Lifts everything by the final height: in a sheet 100 high, a picture with corner.y 52
        // gets its top edge at 48 from the bottom.
        for (const auto& frame : canvas->children())
            frame->setY(frame->position().y + used.height);
        frameList =
            "<plist version=\"1.0\"><dict><key>frames</key><dict>\n" + frameList + "</dict></dict></plist>\n";
    }
};

/// Everything that an entry's look depends on: itself, and the styles, skins, templates and pictures it
/// names.
std::string fullRecipe(const Document& catalogue, const XmlElement& element, const Path& sourceFolder) {
    // Only the element's own name and attributes go in here; the children follow through the
    // recursion below, which also takes in what they refer to.
    std::string recipe = recipeOf({element.name, element.attributes});
    auto attributes = element.attributes;
    // Merging keeps the keys already present, so the element's own attributes win over those of
    // its styles.
    attributes.merge(catalogue.definitions.styleAttributes(
        (catalogue.definitions.styles.contains(element.name) ? element.name : "") + " " +
        element.attribute("style")));
    // Any value that equals a skin's name counts as naming it, whatever the attribute; a chance
    // match costs no more than a needless rebuild. For a template the SVG text itself is added, so
    // editing that file changes the recipe though the catalogue stays the same.
    for (const auto& [key, value] : attributes) {
        recipe += value;
        if (const auto skin = catalogue.definitions.skins.find(value);
            skin != catalogue.definitions.skins.end())
            recipe += recipeOf(skin->second);
        if (key == "template")
            recipe += readFile(sourceFolder / "art/templates" / (value + ".svg")).value_or("");
    }
    for (const auto& child : element.children)
        recipe += fullRecipe(catalogue, child, sourceFolder);
    return recipe;
}

void buildAll(const Path& sourceFolder, const Path& outputFolder) {
    const Desktop desktop(false);
    const Engine engine({sourceFolder}, outputFolder);
    // The kinds must be known before the first entry is built, since the catalogues use them.
    addArtKinds(*theLayoutLoader);
    const Manifest manifest(sourceFolder, outputFolder);
    std::set<std::string> paths;

    for (const auto& file : filesBelow(sourceFolder / "art", ".xml")) {
        // A document is named by its path below the source folder without the extension:
        // art/cards.xml there becomes "art/cards".
        const Document& catalogue =
            theLayoutLoader->document(file.lexically_relative(sourceFolder).replace_extension().string());
        for (const auto& entry : catalogue.root.children) {
            const auto path = entry.attribute("path");
            // The set spans all the catalogues, so two of them cannot write the same file either.
            if (!path.ends_with(".png") || !paths.insert(path).second)
                throw std::runtime_error(
                    fmt::format("{}: the path \"{}\" is taken or is no PNG", catalogue.path, path));
            const auto recipe = fullRecipe(catalogue, entry, sourceFolder);
            if (entry.name == "Sheet") {
                // Picture and frame list are recorded apart and each lays the sheet out anew when
                // it is out of date; they agree because both start from the same entry.
                manifest.update(path, recipe,
                                [&] { return render(*Sheet(catalogue, entry).canvas)->encodePng(); });
                manifest.update(Path(path).replace_extension(".plist"), recipe,
                                [&] { return Sheet(catalogue, entry).frameList; });
            } else {
                // Beside each picture, the same drawn at one pixel per point, for windows that need no more.
                manifest.update(path, recipe, [&] { return render(*build(catalogue, entry))->encodePng(); });
                // When an operator supplies the picture, a smaller one built earlier would still
                // show the catalogue's art, so it is removed.
                if (manifest.givenBySources(path))
                    manifest.drop(singleDensityPath(path));
                else
                    manifest.update(singleDensityPath(path), recipe,
                                    [&] { return render(*build(catalogue, entry), 1)->encodePng(); });
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return fmt::print(stderr, "usage: veruvu-art SOURCE_RES OUTPUT_RES\n"), 2;
    // Exit code 1 means that the build failed, and 2 above that the arguments were wrong.
    return guarded("veruvu-art", [&] { buildAll(argv[1], argv[2]); }) ? 0 : 1;
}
