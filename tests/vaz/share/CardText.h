#pragma once

#include "vaz/share/Card.h"

#include <sstream>
#include <string>

namespace veruvu::vaz::testing {

/// Cards written as suit letter and face, "s5 hA d10", or a face alone for diamonds: "4 6 7".
inline Cards cards(const std::string& text) {
    Cards list;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        CardCode suit = Card::COLOR_FANG_KUAI;
        if (std::string("dchs").find(word[0]) != std::string::npos) {
            suit = static_cast<CardCode>(0x10 * (1 + std::string("dchs").find(word[0])));
            word.erase(0, 1);
        }
        static const std::string faces[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
        for (int face = 1; face <= 13; ++face)
            if (faces[face - 1] == word)
                list.push_back(Card::make(suit, face));
    }
    return list;
}

} // namespace veruvu::vaz::testing
