// Answers the help requests (the help key, help on the word, the fixed pages of the Hilfe menu,
// the page shown last) where the application takes its events.
#pragma once

class TTexApp;
struct TEvent;

// When event is a help request and no help window is up, shows its page and clears the event.
// During help the request is left to the help window.
void AnswerHelpRequest(TTexApp& app, TEvent& event);
