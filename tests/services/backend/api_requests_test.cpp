// What the backend receives.
#include "services/backend/api_test.h"

using namespace ApiService;
using ApiRequests = ApiTest;

TEST_F(ApiRequests, EachModeOfAuthorizationTreatsTheTokenItsOwnWay) {
    EXPECT_EQ(wire(getProducts()), "GET /products");
    EXPECT_EQ(wire(getCart()), "GET /cart Bearer held");
    EXPECT_EQ(wire(getAddresses("given")), "GET /addresses Bearer given");

    saveToken("");
    EXPECT_EQ(wire(closeOrder(7)), "DELETE /orders/7 Bearer");
    EXPECT_EQ(wire(getUserOrders()), "");

    clearToken();
    EXPECT_EQ(wire(getCart()), "GET /cart");
    EXPECT_EQ(wire(getOrder(7)), "GET /orders/7 Bearer null");
    EXPECT_EQ(wire(payFromWallet(1)), "");
    EXPECT_EQ(wire(getGroups()), "");
}

TEST_F(ApiRequests, OnlyTheInvoiceLacksTheContentTypeAndOnlyGroupReadsForbidCaching) {
    const auto header = [this](auto operation, const char* name) {
        wire(std::move(operation));
        return server.requests().at(0).headers.value(name, "none");
    };
    EXPECT_EQ(header(getCart(), "content-type"), "application/json");
    EXPECT_EQ(header(addToCart(1, 0, 1), "content-type"), "application/json");
    EXPECT_EQ(header(getOrder(7), "cache-control"), "none");
    EXPECT_EQ(header(getGroups(), "cache-control"), "no-cache, no-store");
    EXPECT_EQ(header(getPendingApprovals(), "pragma"), "no-cache");

    server.clearRequests();
    server.script("*", {Reply{200, "%PDF\xff", "application/pdf"}});
    EXPECT_EQ(await(downloadInvoicePdf(7)), QByteArray("%PDF\xff"));
    EXPECT_EQ(sent(), "GET /orders/7/invoice Bearer held");
    EXPECT_FALSE(server.requests().at(0).headers.contains("content-type"));
}

TEST_F(ApiRequests, ACookieIsNeverSentBack) {
    const Reply redirect{.status = 302,
        .headers = {{"Set-Cookie", "session=tracked; Path=/"}, {"Location", (server.url() + "/api/cart").toUtf8()}}};
    const auto cookiesSent = [this] {
        return std::ranges::count_if(server.requests(),
            [](const auto& request) { return request.headers.contains("cookie"); });
    };
    EXPECT_EQ(outcome(getCart(), {{redirect}, {answer(200)}}), "{}");
    EXPECT_EQ(sent(), "GET /cart Bearer held\nGET /cart Bearer held");
    EXPECT_EQ(cookiesSent(), 0);
    outcome(getCartSummary(), answer(200));
    EXPECT_EQ(cookiesSent(), 0);
}

TEST_F(ApiRequests, AValueFromOutsideStaysOnePathSegment) {
    EXPECT_EQ(wire(checkUsernameAvailability("  Jörg B/x ")), "GET /auth/check-username/j%C3%B6rg%20b%2Fx");
    EXPECT_EQ(wire(followUser("a?b#c%2F{}")), "POST /users/a%3Fb%23c%252F%7B%7D/follow Bearer held");
    EXPECT_EQ(wire(payBuyerWaitingCharges(7)), "POST /orders/7/pay-buyer-waiting-charges Bearer held {}");
    EXPECT_EQ(wire(payBuyerWaitingCharges("../wallet/topup?")),
        "POST /orders/..%2Fwallet%2Ftopup%3F/pay-buyer-waiting-charges Bearer held {}");
    EXPECT_EQ(wire(chargeShippingPayment("7/../8", "card", "")),
        R"(POST /kordano/orders/7%2F..%2F8/pay-shipping Bearer held {"payment_type":"card"})");
    for (const Json& id : Json::Array{"..", ".", ""}) {
        EXPECT_EQ(outcome(chargeShippingPayment(id, "card", {})), "Exception: The address is not valid");
        EXPECT_EQ(outcome(payBuyerWaitingCharges(id)), "Exception: The address is not valid");
        EXPECT_EQ(outcome(followUser(id.textOr())), "Exception: The address is not valid");
        EXPECT_EQ(sent(), "");
    }
}

TEST_F(ApiRequests, CartAndOrders) {
    EXPECT_EQ(wire(addToCart(17, 1, 3)),
        R"(POST /cart/add Bearer held {"productId":17,"quantity":3.0,"variantIdx":1})");
    EXPECT_EQ(wire(updateCartQuantity(17, 300, 1)),
        R"(PUT /cart/update Bearer held {"productId":17,"quantity":300,"variantIdx":1})");
    EXPECT_EQ(wire(removeFromCart(17, 0)), "DELETE /cart/remove/17?variantIdx=0 Bearer held");
    EXPECT_EQ(wire(createOrder({{"z", 2.0}, {"a", nullptr}, {"note", "Käse"}}, "t")),
        R"(POST /orders/create Bearer t {"z":2.0,"a":null,"note":"Käse"})");
    EXPECT_EQ(wire(sendOrderNotification("t", "7", "Kale", 12)),
        R"(POST /notifications/order-success Bearer t {"productName":"Kale","totalAmount":12.0,"orderId":"7"})");
    EXPECT_EQ(wire(sendMessage("Hi", 7, "driver")),
        R"(POST /messages/order/7 Bearer held {"recipientType":"driver","message":"Hi"})");
}

TEST_F(ApiRequests, SignInAndAccount) {
    EXPECT_EQ(wire(login("ann", "pw")), R"(POST /auth/login {"email":"ann","password":"pw"})");
    EXPECT_EQ(wire(resetPassword("12", "a@b", "pw")),
        R"(POST /auth/reset-password {"email":"a@b","code":"12","newPassword":"pw"})");

    Registration registration{"Ann", "a@b", "pw", "Lee", {}, "Way 1", "ann", {}, "Co", {}, {}, "small", "DE", "T1"};
    const QString form = R"(POST /auth/register {"name":"Ann","email":"a@b","password":"pw","family":"Lee",)"
                         R"("phone":null,"address":"Way 1","username":"ann","birthdate":null,"latitude":null,)"
                         R"("longitude":null,"company_name":"Co","company_website":null,"company_description":null,)"
                         R"("business_size":"small","country":"DE","tax_id":"T1")";
    EXPECT_EQ(wire(registerUser(registration)), form + "}");
    registration.profileImage = "data:";
    EXPECT_EQ(wire(registerUser(registration)), form + R"(,"profileImage":"data:"})");

    EXPECT_EQ(wire(updateUserProfile({})), "PUT /users/profile Bearer held {}");
    EXPECT_EQ(wire(updateUserProfile({.phone = "", .houseNumber = "4"})),
        R"(PUT /users/profile Bearer held {"phone":"","house_number":"4"})");
    EXPECT_EQ(wire(disable2FA()), R"(PUT /users/2fa Bearer held {"twofa":"","has_2fa_enabled":false})");
    EXPECT_EQ(wire(registerDevicePushToken("")), "");
    EXPECT_EQ(wire(registerDevicePushToken("p")),
        R"(POST /notifications/register-device Bearer held {"token":"p","platform":"macos","app_name":"tilvana_app"})");
    EXPECT_EQ(wire(updateAddress("t", 3,
                  {.address = "Way, Ulm", .lat = 48, .lng = 9.5, .street = "Way", .city = "Ulm"})),
        R"(PUT /addresses/3 Bearer t {"address":"Way, Ulm","country":null,"isSelected":false,"lat":48.0,"lng":9.5,)"
        R"("street":"Way","house_number":null,"zip_code":null,"city":"Ulm"})");
    EXPECT_EQ(wire(deleteAccount("pw")),
        R"(DELETE /users/account Bearer held {"password":"pw","confirmation":"DELETE_MY_ACCOUNT"})");
}

TEST_F(ApiRequests, Transport) {
    EXPECT_EQ(wire(startDriverAuction(7)), R"(POST /orders/7/auction Bearer held {"duration_minutes":60})");
    EXPECT_EQ(wire(startDriverAuction(7, {30, 900, 500, true, 2})),
        R"(POST /orders/7/auction Bearer held {"duration_minutes":30,"max_bid_price":900.0,)"
        R"("auto_accept_threshold":500.0,"quibo_ai_enabled":true,"min_bids":2})");
    EXPECT_EQ(wire(acceptDriverBid("17", "5")), R"(POST /orders/17/auction/accept Bearer held {"bid_id":5})");
    EXPECT_EQ(wire(getShippingInfo(17, 5)), "GET /orders/17/auction/shipping-info/5 Bearer held");
    EXPECT_EQ(wire(getAvailableDrivers(7, 12.5)), "GET /orders/7/available-drivers?radius_km=12.5 Bearer held");
    EXPECT_EQ(wire(getAvailableDrivers(7, 100, true)),
        "GET /orders/7/available-drivers?radius_km=100.0&include_occupied=true Bearer held");
    EXPECT_EQ(wire(selectDriverDirectly(7, {3, -1, 0, 0, "kg"})),
        R"(POST /orders/7/select-driver Bearer held {"driver_id":3})");
    EXPECT_EQ(wire(selectDriverDirectly(7, {3, 0, 0.5, 0.25})),
        R"(POST /orders/7/select-driver Bearer held {"driver_id":3,"split_remaining_quantity":0.25,)"
        R"("split_remaining_unit":null,"shipping_amount":0.5,"selected_section_index":0})");
    EXPECT_EQ(wire(splitAuctionOrder(4,
                  {.sectionIndex = 1, .splitUnit = "t", .overflowQuantity = 2, .sectionCapacity = 8})),
        R"(POST /auctions/4/split-order Bearer held {"section_index":1,"section_capacity":8.0,)"
        R"("overflow_quantity":2.0,"split_unit":"t"})");
    EXPECT_EQ(wire(setKordanoEnabled(7)), R"(PATCH /orders/7/kordano Bearer held {"kordano":false})");
}

TEST_F(ApiRequests, PaymentMethodsAndWallet) {
    EXPECT_EQ(wire(saveCard({"4242", "Ann", "123", 4, 2031})),
        R"(POST /stripe/payment-methods Bearer held {"type":"card","card":{"number":"4242","exp_month":4,)"
        R"("exp_year":2031,"cvc":"123"}})"
        "\n"
        R"(POST /payment-methods/card Bearer held {"cardNumber":"4242","expiryMonth":4,"expiryYear":2031,"cvv":"123",)"
        R"("cardholderName":"Ann","setAsDefault":false})");
    EXPECT_EQ(wire(saveSepaAccount({.accountHolderName = "Ann", .iban = "DE1"})),
        R"(POST /payment-methods/sepa Bearer held {"iban":"DE1","accountHolderName":"Ann","bankName":null,)"
        R"("setAsDefault":false})");
    EXPECT_EQ(wire(saveAchAccount({.accountHolderName = "Ann", .accountNumber = "1", .routingNumber = "2"})),
        R"(POST /payment-methods/ach Bearer held {"routingNumber":"2","accountNumber":"1","accountHolderName":"Ann",)"
        R"("bankName":null,"setAsDefault":false,"paymentType":"ach"})");
    EXPECT_EQ(wire(saveWiseAccount("Ann", "a@b")),
        R"(POST /payment-methods/wise Bearer held {"email":"a@b","accountHolderName":"Ann","setAsDefault":false})");
    EXPECT_EQ(wire(topUpWallet(25, {})), R"(POST /wallet/topup Bearer held {"amount":25.0})");
    EXPECT_EQ(wire(topUpWallet(1.5, "12")), R"(POST /wallet/topup Bearer held {"amount":1.5,"paymentMethodId":"12"})");
    EXPECT_EQ(wire(payFromWallet(19.99)),
        R"(POST /wallet/pay Bearer held {"amount":19.99,"description":"Tilvana checkout payment",)"
        R"("reference_type":"order_checkout","reference_id":null})");
    EXPECT_EQ(wire(setPaymentDefaults({.defaultShipping = "wallet"})),
        R"(PUT /wallet/defaults Bearer held {"default_payment_shipping":"wallet"})");
}

TEST_F(ApiRequests, PaymentTermsAndGroups) {
    EXPECT_EQ(wire(checkBusinessEligibility("t", "T1", "")),
        R"(POST /stripe/check-business-eligibility Bearer t {"tax_id":"T1"})");
    EXPECT_EQ(wire(submitBusinessVerification("t", {.businessName = "Co", .country = "DE"})),
        R"(POST /stripe/submit-business-verification Bearer t {"businessName":"Co","taxId":"","street":"",)"
        R"("houseNumber":"","postalCode":"","city":"","state":"","country":"DE","businessPhone":"","businessEmail":""})");
    EXPECT_EQ(wire(verifyBusinessRealtime({.businessName = "Co", .country = "DE"})),
        R"(POST /stripe/verify-business-realtime {"businessName":"Co","country":"DE"})");
    const QDateTime due{{2031, 3, 5}, {9, 0}};
    EXPECT_EQ(wire(schedulePaymentReminder("t", {"7", "a@b", "Co", 80, due, due.addDays(-3)})),
        R"(POST /stripe/schedule-payment-reminder Bearer t {"order_id":"7","customer_email":"a@b","business_name":"Co",)"
        R"("total_amount":80.0,"due_date":"2031-03-05T09:00:00.000","reminder_date":"2031-03-02T09:00:00.000"})");
    EXPECT_EQ(wire(createGroup("Co", {})),
        R"(POST /groups Bearer held {"name":"Co","description":null,"image_url":null})");
    EXPECT_EQ(wire(requestPurchaseApproval(7,
                  {.cartItems = {Json{{"unit", nullptr}}}, .shippingCost = 2, .totalAmount = 9})),
        R"(POST /groups/7/approvals Bearer held {"cart_items":[{"unit":null}],"total_amount":9.0,"shipping_cost":2.0})");
    EXPECT_EQ(wire(processPurchaseApproval(7, 42, "approved")),
        R"(PUT /groups/7/approvals/42 Bearer held {"status":"approved"})");
}
