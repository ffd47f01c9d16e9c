#pragma once

#include "common/prelude.h"

// Makes a button start the purchase of a product.
class PurchaseButton : public Component {
 public:
  std::string productId;

 private:
  void onStart() override;
};
