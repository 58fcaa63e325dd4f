target_sources(quorvel_battle PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCollision.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PlayerCollisionGuide.cpp)
