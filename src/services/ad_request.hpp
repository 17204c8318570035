#pragma once

// A load request of the first ad network; this stand-in takes no options.
struct AdRequest {};
