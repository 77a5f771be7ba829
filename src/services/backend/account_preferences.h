#pragma once

/// What the preferences keep of the signed-in account rather than of this computer: its conversations, what its
/// assistant was asked, the orders it hid. It is read only while it is that account's.
namespace AccountPreferences {

/// Removes all of it, trying every key. Where the preferences cannot be changed, what they keep belongs to an account
/// that has left, and is read no more in this run, until a later removal has taken it all. False then.
bool removeAll();
/// False while what the preferences keep of an account belongs to one that has left.
bool areReadable();

} // namespace AccountPreferences
