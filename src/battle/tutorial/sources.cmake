target_sources(quorvel_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CompleteConditionFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompleteDuration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompleteKill.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CompleteTouch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuideBattleManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Guider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuiderBehaviourFactory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuiderControl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuiderHideObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuiderHideUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuiderShowObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuiderShowUI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuiderSpawnEnemy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GuiderSpawnPlayer.cpp)
