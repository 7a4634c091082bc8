#include "qvamend/hot_key_loop.h"

#include "qvamend/data_base_prompt.h"

namespace qvamend {

SessionEnd redrawAndChoose(EditorState& state) {
  // The plan view and its hot keys are not drawn yet: the data base is left at once.
  closeEditorDataBase(state);
  state.pc.video.setMode(0);
  state.pc.screen.clear();
  return SessionEnd::EndProgram;
}

}  // namespace qvamend
