/*
 * Defines the destructor out of line, giving the interface's vtable one home under the Itanium
 * ABI.
 */
#include "UserInteraction.h"

UserInteraction::~UserInteraction() = default;
