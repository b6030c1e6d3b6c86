// The popups in which the player gives the lives that friends ask for, and collects those that they send.

#include "app/AppShell.h"
#include "engine/Engine.h"
#include "framework/DialogParts.h"
#include "framework/RoundPhoto.h"
#include "maps/MapScreen.h"
#include "state/GameState.h"

#include <algorithm>

using namespace engine;

namespace {

// Used both for the height of the whole list and for the step between rows, so the two always
// agree.
constexpr float ROW_HEIGHT = 150;
// The names under which later code finds the parts of a row again.
constexpr char ROW_BUTTON[] = "giftbtn";
constexpr char ROW_PHOTO[] = "photo";
constexpr char ROW_TICK_PREFIX[] = "given_";
constexpr Color NAME_EDGE{157, 57, 1};
constexpr ButtonPictures GIVE{"Image/friends/btn_give_n.png", "Image/friends/btn_give_p.png"};
constexpr ButtonPictures COLLECT{"Image/friends/btn_collect_n.png", "Image/friends/btn_collect_p.png"};

using Requests = std::vector<TReqInfo>;

/// A row is named by its request's id.
Ref<Widget> makeRow(const TReqInfo& request, ButtonPictures pictures) {
    auto row = make<ImageView>("Image/popup/popup_cell.png");
    row->setName(request.requestId);
    const Vec2 center = row->getContentSize().center();

    // The offsets below are measured from the middle of the cell picture, so they hold as long as
    // its size does.
    Label* sender = row->addChild(make<Label>(request.senderName, "Arial", 30.0f));
    sender->setDimensions({210, 50});
    sender->setOutline(NAME_EDGE, 2);
    sender->setPosition(center + Vec2{-17, -10});

    Button* button = row->addChild(make<Button>(pictures.normal, pictures.pressed));
    button->setName(ROW_BUTTON);
    button->setPosition(center + Vec2{168, 0});

    auto photo = make<RoundPhoto>(request.senderId);
    photo->setName(ROW_PHOTO);
    photo->setScale(0.7f);
    // Added from back to front: the backing, the photo, then the frame that covers the photo's
    // rim.
    for (const Ref<Node>& layer :
         {Ref<Node>(make<Sprite>("Image/friends/friend_br_back.png")), Ref<Node>(photo),
          Ref<Node>(make<Sprite>("Image/friends/friend_frame.png"))})
        row->addChild(layer)->setPosition(center + Vec2{-180, 0});
    return row;
}

/// Tags each row's button with the place of its request in the list.
void numberRows(Node& list, const Requests& requests) {
    for (std::size_t index = 0; index < requests.size(); ++index) {
        // A request that came in after the popup was built has no row, and is skipped.
        if (Widget* row = list.find(requests[index].requestId))
            row->seek(ROW_BUTTON)->setTag(static_cast<int>(index));
    }
}

/// Uses up a row's button and takes its request out of the list. There is none if the host has sent a new
/// list without it since the row was built; then the row shows no tick, since nothing will be sent.
std::optional<TReqInfo> takeRequest(Widget& button, const Requests& requests, TReqInfo (LCommon::*pop)(int)) {
    withdraw(button);
    Node& row = *button.getParent();
    // Looked up by id, not by the button's tag, because a new list from the host may have moved
    // the request since the rows were numbered.
    const auto found = std::ranges::find(requests, row.getName(), &TReqInfo::requestId);
    if (found == requests.end())
        return {};

    // The list passed in has to be the one that pop takes from, since the index is worked out on
    // it. The request is kept as a copy because its entry leaves the list.
    const TReqInfo request = (gameState().*pop)(static_cast<int>(found - requests.begin()));
    ImageView* tick = row.addChild(make<ImageView>("Image/ui/icon_tick.png"));
    tick->setName(ROW_TICK_PREFIX + request.requestId);
    tick->setPosition(button.getPosition());
    // Requests behind the removed one move up: after taking index 1 of three, the row tagged 2
    // becomes 1.
    numberRows(*row.getParent(), requests);
    return request;
}

// Accepts a null list, so both lists can be passed without a check. Each child of the container
// has to be a row with a photo.
void refreshPhotos(ScrollView* list) {
    if (!list)
        return;
    for (const Ref<Node>& row : list->container().getChildren())
        row->find<RoundPhoto>(ROW_PHOTO)->refresh();
}

} // namespace

void MapScreen::sendFriendsRequest() {
    AppShell::app->requestFriendList();
    AppShell::app->checkIncomingRequests();
}

// Asks for the requests again but leaves the rows on screen as they are.
void MapScreen::refreshGiftingPopup() {
    AppShell::app->checkIncomingRequests();
}

void MapScreen::receivedLiveReqList() {
    // A popup already on screen is not rebuilt. Its rows may then be out of date, which
    // takeRequest allows for.
    if (!isGiftingPopupShown)
        showReqPopup(false);
}

void MapScreen::receivedCollectLiveList() {
    if (!isGiftingPopup2Shown)
        showReqPopup(true);
}

void MapScreen::showReqPopup(bool collect) {
    const Requests& requests = collect ? gameState().collectList : gameState().liveReqList;
    // With nothing to give or collect, no popup opens.
    if (requests.empty())
        return;

    const WidgetRef popup = loadLayout("Image/reqlive_dlg.json");
    centerPanel(*popup, "imageBG");
    if (collect)
        setImage(*popup, "imgTitle", "Image/friends/title_collectlives.png");
    setLabelNumber(*popup, "lblReqCount", static_cast<int>(requests.size()));

    auto* list = popup->seek<ScrollView>("listView");
    (collect ? collectListView : giveListView) = list;
    list->setInnerSize({list->getContentSize().width, ROW_HEIGHT * static_cast<float>(requests.size())});
    // Read back after the size is set, since the rows are placed down from the container's real
    // top. With four requests and an inner height of 600, their centres lie at 525, 375, 225 and
    // 75.
    const Size inner = list->container().getContentSize();
    Vec2 place{inner.width / 2, inner.height - ROW_HEIGHT / 2};
    for (const TReqInfo& request : requests) {
        Widget* row = list->addChild(makeRow(request, collect ? COLLECT : GIVE));
        row->setPosition(place);
        place.y -= ROW_HEIGHT;
        Widget* button = row->seek(ROW_BUTTON);
        // The handler keeps the bare screen pointer, so the screen has to outlive the popup's
        // buttons.
        button->onClick(
            [this, button, collect] { collect ? onSelectedCollect(*button) : onSelectedGive(*button); });
    }
    numberRows(*list, requests);
    showGiftingPopup(popup, "btnClose", collect);
}

void MapScreen::refreshGiftPhotos() {
    refreshPhotos(giveListView);
    refreshPhotos(collectListView);
}

void MapScreen::onSelectedGive(Widget& button) {
    // Checked before takeRequest, so without lives the request stays in the list and its button
    // can be used again later.
    if (gameState().liveCount <= 0) {
        showMessageBox("Information", "You have no lives.\n Please purchase lives!");
        return;
    }
    if (const auto request = takeRequest(button, gameState().liveReqList, &LCommon::popLiveReqAtIndex)) {
        // The host gets both ids in one string: request r1 from sender 42 becomes r1|42. Nothing
        // is sent if the request has gone.
        AppShell::app->giveLive(request->requestId + "|" + request->senderId);
        AppShell::app->sendFuseEvent("Gift lives");
    }
}

void MapScreen::onSelectedCollect(Widget& button) {
    // Collecting needs no lives, so there is no check on the count as there is for giving.
    if (const auto request = takeRequest(button, gameState().collectList, &LCommon::popCollectAtIndex))
        AppShell::app->collectLive(request->requestId);
}

// Just tells the player; the request itself goes out in onSelectedCollect.
void MapScreen::collectLive() {
    showMessageBox("Information", "The live is successfully collected.");
}
