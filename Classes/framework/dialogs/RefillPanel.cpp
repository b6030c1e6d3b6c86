/*
 * Brings a refill dialog in line with a count and its cap. RefillPanel::update sets the countdown,
 * the count, both bars and the buttons; at the cap the countdown's frame is hidden and the buttons
 * are switched off.
 */
#include "framework/dialogs/RefillPanel.h"

#include "engine/core/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/DialogParts.h"
#include "state/TimeText.h"

using namespace engine;

namespace {

constexpr Color DIMMED{100, 100, 100};

/// The button and everything on it, its captions too, share one tint.
void setUsable(Widget& button, bool usable) {
    const Color tint = usable ? WHITE : DIMMED;
    button.setTouchEnabled(usable);
    button.setColor(tint);
    for (const Ref<Node>& child : button.getChildren())
        child->setColor(tint);
    // A disabled button must not keep moving, nor stay at the size where its animation stopped.
    if (!usable) {
        button.stopAllActions();
        button.setScale(1);
    }
}

} // namespace

// Testing the cap first also keeps a cap of 0 away from the division.
float refillBarPercent(int count, int cap) {
    if (count >= cap)
        return 100;
    // The share is a whole percentage, so 1 of 200 counts as empty. Any other share is mapped onto
    // the bar's range: 2 of 5 is 40, which gives 8.5 + 33.2 = 41.7.
    const int share = count <= 0 ? 0 : count * 100 / cap;
    return share == 0 ? 0 : 8.5f + static_cast<float>(share) * 0.83f;
}

void RefillPanel::update(Widget& dialog, int count, int cap, int secondsToNext) const {
    const bool full = count >= cap;
    dialog.seek("morein_frame")->setVisible(!full);
    setLabelText(dialog, "lbl_morein_time", getTimeMinSec(secondsToNext));
    setLabelText(dialog, countLabel, engine::format("%d/%d", count, cap));
    for (const std::string_view meter : {bar, glowBar})
        dialog.seek<LoadingBar>(meter)->setPercent(refillBarPercent(count, cap));
    for (const std::string_view button : refillButtons)
        setUsable(*dialog.seek(button), !full);
}
