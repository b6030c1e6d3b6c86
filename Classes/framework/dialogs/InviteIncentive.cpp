// What the player stands to get for inviting friends.

#include "engine/Engine.h"
#include "framework/CBaseLayer.h"
#include "framework/DialogParts.h"
#include "state/LCommon.h"

using namespace engine;

namespace {

constexpr int TIERS_SHOWN = 4;
constexpr int FRIENDS_FOR_LATER_TIERS = 11;

// The names in the layout count differently: place 0 fills lb_reward1 and img_reward1, but
// lb_num_friend0.
void fillTier(Widget& dialog, int place, const tagInviteItem& tier) {
    setLabelText(dialog, engine::format("lb_reward%d", place + 1), engine::format("+%d", tier.count1));
    setLabelText(
        dialog, engine::format("lb_num_friend%d", place),
        engine::format("Invite %d Friend%s", tier.friendsNeeded, tier.friendsNeeded == 1 ? "" : "s"));
    auto* picture = dialog.seek<ImageView>(engine::format("img_reward%d", place + 1));
    picture->setPicture(tier.image);
    picture->setScale(tier.imageScale);
    picture->setRotation(tier.imageRotation);
}

} // namespace

void CBaseLayer::showIncentiveInvite() {
    const LCommon& state = gameState();
    const WidgetRef dialog = loadLayout("Image/incentive_invite.json");
    centerPanel(*dialog, "imgBG");

    // The dialog has room for four tiers and shows one of two sets. With 10 accepted friends it
    // shows tiers 0 to 3, with 11 it shows tiers 4 to 7, so inviteItems needs at least eight
    // entries. The accepted count alone decides, whether or not earlier rewards were collected.
    const int firstTier = state.acceptedFriendCount < FRIENDS_FOR_LATER_TIERS ? 0 : TIERS_SHOWN;
    for (int place = 0; place < TIERS_SHOWN; ++place)
        fillTier(*dialog, place, state.inviteItems.at(firstTier + place));
    setLabelText(*dialog, "lbReqAccept", engine::format("Friends Accepted: %d", state.acceptedFriendCount));

    addButtonEvent(dialog, "btn_collect", Tag::CollectInviteReward);
    addButtonEvent(dialog, "btn_invite", Tag::InviteFriends);
    showPopup(dialog, dialog->seek("btn_close"), Popup::InviteIncentive);
}
