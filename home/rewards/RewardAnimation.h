#pragma once

#include <memory>

#include "core/utils/AmountFormatter.h"
#include "platform/ui.h"

namespace Dravik::Toolkit {

// One reward of the show: it pops up with its amount, and on Play flies to its destination.
class RewardAnimation : public Component {
public:
    // Set by the scene builder.
    Ref<RectTransform> myRt;  // the own rectangle when left empty
    Ref<Label> amountText;
    std::shared_ptr<const AmountFormatter> formatter = std::make_shared<AmountFormatter>();

    RectTransform& MyRt() const { return *myRt; }

    virtual void SetDestination(Transform& destination) = 0;
    virtual void Init(int amount);
    virtual void Play() {}

    // Run when the reward reaches its destination, and when the visual is over.
    void OnReceiveReward(Action action) { onReceiveReward = std::move(action); }
    void OnComplete(Action action) { onComplete = std::move(action); }

protected:
    void OnValidate() override;
    // Each runs its action only if one is set.
    void ReceiveReward() const;
    void Complete() const;

private:
    Action onReceiveReward;
    Action onComplete;
};

}  // namespace Dravik::Toolkit
