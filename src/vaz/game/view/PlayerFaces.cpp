/*
 * Chooses the picture for a player's head, with the gender picture as the fallback, and puts it on
 * an image.
 */
#include "vaz/game/view/PlayerFaces.h"

#include "engine/graphics/Textures.h"
#include "engine/widget/ImageView.h"
#include "host/AppShell.h"
#include "host/ServiceString.h"
#include "vaz/game/config/GameDefine.h"

namespace veruvu::vaz::PlayerFaces {

std::string_view genderPicture(int gender) {
    return ServiceString::UserDefine::isFemale(gender) ? GameDefine::Res::Face_Female.path
                                                       : GameDefine::Res::Face_Male.path;
}

std::string picture(const RoomUser& user) {
    if (theAppDelegateBase) {
        auto face = theAppDelegateBase->loadFace(user.GetCustomFace(), user.GetFaceId());
        // A name from the app counts only when its texture can be found; otherwise, as with no app
        // object at all, the gender picture is used.
        if (!face.empty() && theTextures->find(face))
            return face;
    }
    return std::string(genderPicture(user.GetGender()));
}

void load(ImageView& image, const RoomUser& user) {
    image.loadTexture(picture(user));
}

} // namespace veruvu::vaz::PlayerFaces
