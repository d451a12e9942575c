/*
 * Turns a step number into its Step enumerator's name, from the same list the enum uses.
 */
#include "presentation/steps/Step.h"

namespace velora {

std::string stepName(int step) {
    switch (step) {
// Each X(name, number) becomes a case returning the name as text.
#define VELORA_STEP_CASE(name, number)                                                             \
    case number:                                                                                   \
        return #name;
        VELORA_STEPS(VELORA_STEP_CASE)
#undef VELORA_STEP_CASE
    default:
        return "step " + std::to_string(step);
    }
}

} // namespace velora
