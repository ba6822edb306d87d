/*
 * Puts a player's picture into an image widget, trying the app's stored face first and a built-in
 * picture by gender when that fails.
 */
#include "vaz/game/view/box/BoxFaces.h"

#include "engine/widget/ImageView.h"
#include "host/AppShell.h"
#include "host/ServiceString.h"
#include "vaz/game/config/GameDefine.h"

namespace veruvu::vaz::BoxFaces {

void load(ImageView& image, const RoomUser& user) {
    if (theAppDelegateBase &&
        image.tryLoadTexture(theAppDelegateBase->loadFace(user.GetCustomFace(), user.GetFaceId())))
        return;
    // Any gender value other than GENDER_MALE gets the female picture.
    image.loadTexture(user.GetGender() == ServiceString::UserDefine::GENDER_MALE
                          ? GameDefine::Res::Face_Male.path
                          : GameDefine::Res::Face_Female.path);
}

} // namespace veruvu::vaz::BoxFaces
