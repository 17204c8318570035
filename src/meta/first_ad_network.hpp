#pragma once

// Starts the first advertising network with its application identifier, as the title screen does
// on every start-up. Nothing waits for the outcome or looks at it.
void initializeFirstAdNetwork();
