target_sources(quorvel_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ExteriorEffectManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Player.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerAnim.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerAudio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerComponentRef.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerComponents.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerEffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerMemento.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerOutline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerPrepareInfo.cpp)
