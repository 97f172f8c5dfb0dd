#include "app/help_requests.h"

#include <string>

#include "app/tex_app.h"
#include "base/commands.h"
#include "base/help_contexts.h"
#include "editor/tex_edit_window.h"
#include "help/context_help.h"
#include "help/help_requests.h"
#include "help/latex_help_context.h"
#include "tv/app/desktop.h"
#include "tv/help/help_viewer.h"

void AnswerHelpRequest(TTexApp& app, TEvent& event) {
  using TKind = THelpRequest::TKind;
  const THelpRequest request = HelpRequestOf(event);
  if (request.Kind == TKind::None || HelpActive) return;
  app.ClearEvent(event);
  switch (request.Kind) {
    case TKind::FocusedView: {
      // Views without a context of their own (editor windows, the empty desktop) get the
      // contents rather than the page without help.
      const uint16_t context = app.GetHelpCtx();
      ShowContextHelp(context != 0 ? context : hcHelpContents);
      break;
    }
    case TKind::WordAtCursor: {
      // The window that claims the broadcast is the active editor window; without one there
      // is no word and nothing is shown.
      auto* answer =
          static_cast<TView*>(Message(TProgram::Desktop, evBroadcast, cmActiveEditor, nullptr));
      if (auto* window = dynamic_cast<TTeXEditWindow*>(answer))
        ShowContextHelp(LatexHelpContext(window->WordAtCursor()));
      break;
    }
    case TKind::Fixed:
      ShowContextHelp(request.Context);
      break;
    case TKind::LastTopic:
      ShowContextHelp(THelpViewer::LastHelpTopic);
      break;
    case TKind::None:
      break;
  }
}
