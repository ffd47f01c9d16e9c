/*
 * Binds the button to buying productId, which is read at each click.
 */
#include "meta/purchase_button.h"

#include "meta/panel_tools.h"
#include "meta/purchase_wrapper.h"

void PurchaseButton::onStart() {
  onClick(object(), [this] { PurcharsingOnOurself::Instacne().BuyProductID(productId); });
}
