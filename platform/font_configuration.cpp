/*
 * Runs FcInit on a thread from construction; the joinable test lets Wait() be called repeatedly.
 */
#include "platform/font_configuration.h"

#include <fontconfig/fontconfig.h>

FontConfigurationAhead::FontConfigurationAhead() : reading_([] { (void)FcInit(); }) {}

FontConfigurationAhead::~FontConfigurationAhead() {
    Wait();
}

void FontConfigurationAhead::Wait() {
    if (reading_.joinable())
        reading_.join();
}
