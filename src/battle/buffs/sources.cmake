target_sources(quorvel_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccSpeedScalePlayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BridgeData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Buff.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BuffManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DamageImmune.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FlySpeedScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Protection.cpp)
