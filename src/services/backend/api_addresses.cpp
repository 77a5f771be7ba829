#include "services/backend/api_replies.h"

namespace ApiService {
namespace {

Json bodyOf(const Address& address) {
    return {
        {"address", address.address},
        {"country", address.country},
        {"isSelected", address.isSelected},
        {"lat", address.lat},
        {"lng", address.lng},
        {"street", address.street},
        {"house_number", address.houseNumber},
        {"zip_code", address.zipCode},
        {"city", address.city},
    };
}

Json addressListOf(const Json& reply) {
    for (const char* key : {"addresses", "data"}) {
        if (reply[key].isArray())
            return reply[key];
    }
    for (const auto& member : reply.members()) {
        if (member.value.isArray())
            return member.value;
    }
    return Json::array();
}

} // namespace

Task<Json::Array> getUserAddresses() {
    const OptionalText token = getToken();
    if (!token)
        throw Failure{notLoggedIn};
    try {
        co_return recordsOf(addressListOf(co_await getAddresses(*token)));
    } catch (const Failure&) {
        co_return Json::Array{};
    }
}

Task<Json> getAddresses(QString token) {
    return raising({Get, "/addresses", bearerGiven(token)}, {"Error loading addresses"});
}

Task<Json> addAddress(QString token, Address address) {
    return raising({Post, "/addresses", bearerGiven(token), bodyOf(address)}, {"Error adding address"});
}

Task<Json> updateAddress(QString token, qint64 addressId, Address address) {
    const Call call{Put, {"/addresses/{}", addressId}, bearerGiven(token), bodyOf(address)};
    return raising(call, {"Error updating address"});
}

Task<Json> deleteAddress(QString token, qint64 addressId) {
    return raising({Delete, {"/addresses/{}", addressId}, bearerGiven(token)}, {"Error deleting address"});
}

Task<Json> setMainAddress(QString token, qint64 addressId) {
    return raising({Put, {"/addresses/{}/select", addressId}, bearerGiven(token)}, {"Error setting main address"});
}

} // namespace ApiService
