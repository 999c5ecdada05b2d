#include "engine/keypad_engine.hpp"

namespace varnotel {
KeypadEngine::KeypadEngine(CALC& calc, KeypadHooks hooks) : calc_(calc), hooks_(std::move(hooks)) {}
void KeypadEngine::digit(char) {}
void KeypadEngine::decimalPoint() {}
void KeypadEngine::operatorKey(char) {}
void KeypadEngine::percent() {}
void KeypadEngine::clear() {}
void KeypadEngine::clearEntry() {}
void KeypadEngine::reset() {}
}  // namespace varnotel
