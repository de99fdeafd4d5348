/*
 * Compares the view's owner with the local player and reports its destruction to the service.
 */
#include "platform/net/network_view.h"

#include "platform/net/net_service.h"

namespace hf {

bool NetworkView::IsMine() const {
    return service_ && owner == service_->LocalId() && owner != 0;
}

void NetworkView::OnDestroy() {
    if (service_) service_->ViewDestroyed(*this);
}

}  // namespace hf
